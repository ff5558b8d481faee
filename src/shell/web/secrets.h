#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tools::Web {

/// An address, a body or an answer as it may be logged, with the value of every field that is a credential by its
/// name shown as "***" and the rest as it came. A field is "name=value", "name: value", "name:value" when the name is a
/// credential, "name":value or 'name': value, "user[name]=value", a line like a header ("Authorization: Bearer ..."),
/// an XML element ("<sign>...</sign>", CDATA included) or the password of an address's user info
/// ("http://user:password@host"). A name begins after a blank, one of "&,;{}[]<>?\"'=:" or the start of the text, so
/// fields stand inside the values of others ("data=token=..."). Names, values and the texts inside them count as they
/// read once their percent-encoding and JSON escapes are undone, however many times over, and a value ends only where
/// a field would at its own depth: "token=a%26b" is one value. An object or a list that a credential names is hidden
/// whole, and a hidden quoted value keeps its quotes, so that JSON stays JSON. Credentials are passwords, tokens,
/// secrets, session keys, receipts, authorisation codes and signatures, by the whole name or its last word ("sign",
/// "access_token", "auth_code"), so "sign_type", "serSign" or "hasPassword" are none; nor is a value that is a yes or
/// no, as the pay server's "paySign", nor the pay marker "Sign=WXPay". Its time and memory grow with the length of
/// the text alone, however deep its fields are encoded or nested.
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
