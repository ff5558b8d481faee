#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/world/world.h"
#include "player/data_folder_lock.h"
#include "player/options.h"

namespace player {

/// One run of an installed app, from its first scene to its shut-down.
class Player {
 public:
  /// Throws when the run cannot begin.
  explicit Player(Options options);

  /// Runs frames until something quits, and gives the exit status: 128 plus the signal when one ended the run.
  int Run();

 private:
  using WallClock = std::chrono::steady_clock;

  void PlayInput(const std::string& path);
  void SetUpDevice();
  /// Saves the pictures that the input asked for in this frame, if anything is drawn.
  void SavePendingShots();
  bool OutOfFrames() const;
  bool ShouldQuit() const;
  /// Waits until the next frame is due, and gives the time since the last.
  float WaitForFrame();

  Options options_;
  DataFolderLock dataFolder_;  ///< Before the world, which saves into the folder until it ends.
  engine::World world_;
  WallClock::time_point lastFrame_ = WallClock::now();
  std::vector<std::string> pendingShots_;
  bool shotsSkipped_ = false;
};

}  // namespace player
