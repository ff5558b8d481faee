#pragma once

#include <chrono>

#include "engine/world/world.h"
#include "player/options.h"

namespace player {

/// One run of an installed app, from its first scene to its shut-down.
class Player {
 public:
  /// Throws when the run cannot begin.
  explicit Player(Options options);

  /// Runs frames until something quits, and gives the exit status.
  int Run();

 private:
  using WallClock = std::chrono::steady_clock;

  void SetUpDevice();
  bool ShouldQuit() const;
  /// Waits until the next frame is due, and gives the time since the last.
  float WaitForFrame();

  Options options_;
  engine::World world_;
  WallClock::time_point lastFrame_ = WallClock::now();
};

}  // namespace player
