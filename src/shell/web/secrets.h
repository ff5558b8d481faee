#pragma once

#include <string>
#include <string_view>

namespace Tools::Web {

/// An address or a body as it may be logged: the value of every JSON member and query field whose name contains
/// "password", "token" or "secret", in any case, is "***". The rest stays as it is, well-formed or not.
std::string WithoutSecrets(std::string_view text);

}  // namespace Tools::Web
