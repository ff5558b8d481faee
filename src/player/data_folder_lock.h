#pragma once

#include <string>

namespace player {

/// Holds the persistent data folder for one player, from the start of its run to the end. The lock is the kernel's,
/// so a player that is killed leaves nothing stale behind, and what it does not close on exec stays with the player.
class DataFolderLock {
 public:
  /// The file in the folder that players lock; ./run tests it too before it clears a folder.
  static constexpr const char* kFile = ".lock";

  /// Makes the folder when it is missing. Throws an ArgumentError in one line that names the folder when it cannot be
  /// made or written, or when another player holds it.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int file_ = -1;
};

}  // namespace player
