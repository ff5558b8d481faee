#include "foundation/singleton/singleton_component.h"

namespace foundation::detail {

engine::Node& CreateNodeFor(const std::string& fullName) {
  // A class that is not described goes by its C++ name, with colons.
  return engine::Node::Create(fullName.substr(fullName.find_last_of(".:") + 1));
}

}  // namespace foundation::detail
