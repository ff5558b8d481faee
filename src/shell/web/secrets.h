#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tools::Web {

/// An address, a body or an answer as it may be logged, with the value of every field that is a credential by its
/// name shown as "***" and the rest as it came. A text that parses as JSON stays JSON, its members masked at any
/// depth and its strings as texts of their own. In any other text a field is "name=value", "name: value" or a line
/// like a header ("Authorization: Bearer ..."); its name begins after the last blank or one of "&,;{}[]?", and
/// names and nested addresses count as they read once percent-decoded. Credentials are passwords, tokens, secrets,
/// session keys, receipts, authorisation codes and signatures, by the whole name or its last word ("sign",
/// "access_token", "auth_code"), so "sign_type", "serSign" or "hasPassword" are none; nor is a value that is a yes or
/// no, as the pay server's "paySign".
std::string WithoutSecrets(std::string_view text);
/// The same for an answer that may also be a list apart by "," or ";", or a JSON array: a piece that is a field, or
/// one at `shownPieces`, is masked as above, and every other piece that is not empty, a bare value with no name to
/// go by, is "***".
std::string WithoutSecrets(std::string_view text, std::span<const int> shownPieces);
/// A partner's answer as it may be logged: as above, showing only the first piece of a bare list, where the partners
/// put their result code. Only the partners answer in lists whose pieces have no names; the game's own servers and the
/// device name what they send, and their lists (of product ids, say) are no secret, so they take the rule above.
std::string PartnerAnswerWithoutSecrets(std::string_view text);

}  // namespace Tools::Web
