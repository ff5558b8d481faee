#pragma once

#include <string_view>

namespace engine {

/// -1, 0 or 1 by dictionary order, in which "apple" comes before "Banana". The same on every machine.
int Collate(std::string_view a, std::string_view b);

}  // namespace engine
