/*
 * Takes an exclusive flock on a file in the data folder and keeps its descriptor open for the life
 * of the object. The constructor makes the folder, checks that it can be written, opens the file
 * and locks it, and throws at the first step that fails. Closing the descriptor releases the lock,
 * and the file itself stays.
 */
#include "player/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/errors.h"

namespace player {
namespace {

[[noreturn]] void Refuse(const std::string& folder, const char* what, int error) {
  throw engine::ArgumentError(fmt::format("--data {}: {}: {}", folder, what, std::strerror(error)));
}

void MakeFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that exists already makes create_directories return false without an error, so the
  // error is tested and not the result.
  if (error) Refuse(folder, "the data folder cannot be made", error.value());
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
  MakeFolder(folder);
  // An immutable folder or a read-only mount still lets the lock file be opened when it is there already.
  if (access(folder.c_str(), W_OK) != 0) Refuse(folder, "the data folder cannot be written", errno);
  const std::string path = folder + "/" + kFile;
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) Refuse(folder, "the data folder cannot be written", errno);
  // LOCK_NB makes a held lock fail with EWOULDBLOCK instead of waiting for the other player to
  // end.
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, since close may overwrite errno. The close is needed because a constructor that
  // throws never reaches the destructor.
  const int error = errno;
  close(file_);
  if (error != EWOULDBLOCK) Refuse(folder, "the data folder cannot be locked", error);
  throw engine::ArgumentError(
      fmt::format("--data {}: another player is using this data folder; give this one a folder of its own", folder));
}

DataFolderLock::~DataFolderLock() { close(file_); }

}  // namespace player
