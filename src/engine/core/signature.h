#pragma once

#include <string>

#include "engine/core/type_info.h"

namespace engine {

/// The parameters as a script sees them, without self: "(number, string or nil, [boolean])".
std::string SignatureOf(const Function& function);

}  // namespace engine
