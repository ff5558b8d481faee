/*
 * Writes bytes to a file below the root folder, replacing what was there.
 */
#include "kit/output.h"

#include <fstream>
#include <stdexcept>

namespace generate {

void Output::WriteBytes(std::string_view path, std::string_view bytes) const {
  const std::filesystem::path target = root / path;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(target, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a write that fails late still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace generate
