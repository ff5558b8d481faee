/*
 * Makes a uniquely named folder under the system's temporary one, writes files into it and deletes
 * it at the end.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/errors.h"

namespace testing_support {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tightline-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw engine::IoError("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace testing_support
