/*
 * Reads and replaces whole files with POSIX calls, and checks relative paths. Failures go through
 * ThrowFileError, which reads errno, so it has to be called straight after the call that failed.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace engine {
namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path) {
  // Saved first, because the formatting below may change errno.
  const int code = errno;
  const std::string message = fmt::format("cannot {} {}: {}", action, path, std::strerror(code));
  if (code == ENOENT) throw FileNotFoundError(message);
  throw IoError(message);
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes, and an interrupted one returns -1, which counts as
    // none; either way the loop goes on with the rest.
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) ThrowFileError("read", path);
  const ScopeExit closing([file] { close(file); });

  std::string bytes;
  // Known sizes are read without spare room, since some files are kept whole for as long as they are used.
  if (struct stat facts{}; fstat(file, &facts) == 0 && S_ISREG(facts.st_mode)) {
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
  }
  char chunk[1 << 16];
  // The size above is only a hint: reading goes on until read returns 0.
  while (const ssize_t count = read(file, chunk, sizeof chunk)) {
    if (count < 0 && errno != EINTR) ThrowFileError("read", path);
    bytes.append(chunk, std::max<ssize_t>(count, 0));
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
  std::error_code ignored;  // Opening the file reports whatever goes wrong here.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const std::string draft = path + ".part";
  // A draft left by an earlier run would make O_EXCL fail below.
  unlink(draft.c_str());
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) ThrowFileError("write", path);
  const ScopeExit closing([&] {
    close(file);
    // After a successful rename the draft's name is gone and this does nothing; after a failure it
    // removes the partial file.
    unlink(draft.c_str());
  });

  // The order matters: the bytes must reach the disk before the rename puts them under the final
  // name.
  if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
    ThrowFileError("write", path);
  }
}

bool StaysInside(std::string_view path) {
  // The explicit length of 2 makes the NUL one of the characters searched for, next to the
  // backslash.
  if (path.empty() || path.starts_with('/') || path.find_first_of({"\\\0", 2}) != path.npos) return false;
  // Refuses "a/../b" too, though it would stay inside; a name such as "a..b" passes.
  return std::ranges::count(Split(path, "/"), "..") == 0;
}

}  // namespace engine
