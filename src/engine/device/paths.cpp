#include "engine/device/paths.h"

namespace engine {

bool Paths::IsFileAddress(std::string_view address) {
  return address.starts_with("file:") || address.starts_with("jar:file:");
}

std::string Paths::Resolve(std::string_view address) {
  if (!IsFileAddress(address)) return std::string(address);
  std::string path(address.substr(address.find("file:") + 5));
  if (path.starts_with("//")) path.erase(0, 2);
  // The installed app is a plain folder here, so the mark that leads into the package only has to go.
  if (const std::size_t mark = path.rfind("!/"); address.starts_with("jar:") && mark != path.npos) path.erase(mark, 1);
  return path;
}

}  // namespace engine
