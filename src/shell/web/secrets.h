#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tools::Web {

/// An address, a body or an answer as it may be logged: the value of every JSON member and field ("name=value", apart
/// by "&", "," or ";") that is a credential by its name is "***". Such a name, in any case, contains "password",
/// "passwd", "token", "secret", "session" or "receipt", or has a word "auth", "oauth", "authorization", "signature" or
/// one that ends in "sign" ("sign", "paySign"). The rest stays as it is, well-formed or not.
std::string WithoutSecrets(std::string_view text);
/// The same for an answer that may also be a list apart by ",": a piece that is a field, or one at `shownPieces`, is
/// masked as above, and every other piece that is not empty, a bare value with no name to go by, is "***".
std::string WithoutSecrets(std::string_view text, std::span<const int> shownPieces);

}  // namespace Tools::Web
