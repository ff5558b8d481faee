#pragma once

#include <optional>
#include <string>

namespace engine {

/// The running program: `State<Application>()`.
class Application {
 public:
  enum class Reachability { None, Mobile, LocalNetwork };

  /// Without a window or a sound device. True unless the player says otherwise, so tests open neither.
  bool headless = true;
  /// When false nothing is drawn, and all logic behaves the same.
  bool drawing = true;
  /// Frames a second that the player holds; 0 or less for as many as it can.
  int targetFrameRate = 60;
  /// While set, frames are not held to `targetFrameRate`. For start-up work that moves on once a frame while the
  /// screen shows nothing but its progress: the sooner the frames come, the sooner it is done.
  bool unthrottled = false;
  Reachability reachability = Reachability::LocalNetwork;
  /// The file that `--script` names, which takes the entry script's place.
  std::optional<std::string> entryScript;

  /// Ends the run after this frame. The first status given stands.
  void Quit(int status = 0);
  std::optional<int> exitStatus() const { return exitStatus_; }

  /// Hands an http(s) address to the desktop's browser, as one argument and never through a shell. Headless, it is
  /// only recorded.
  void OpenUrl(const std::string& url);
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  /// The same text in every run with this persistent data folder.
  std::string DeviceId() const;

 private:
  std::optional<int> exitStatus_;
  std::string lastOpenedUrl_;
};

}  // namespace engine
