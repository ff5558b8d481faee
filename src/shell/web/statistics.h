#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"

namespace Core::Game {

/// Posts start-up figures to a statistics service. A failed post is one error line and is not repeated.
class Statistics : public engine::Component {
 public:
  /// The service's base address. Without one nothing is sent.
  std::string URL;

  void SendSystemStatistics(std::string_view platform, std::string_view channel, std::string_view version) {
    Report("/gameTotle", platform, channel, "app_version", version);
  }
  void SendLoadStatistics(std::string_view platform, std::string_view channel, std::string_view state) {
    Report("/gameLoadTotle", platform, channel, "loadState", state);
  }
  void SendLoadBeginStatistics(std::string_view platform, std::string_view channel) {
    SendLoadStatistics(platform, channel, "loading");
  }
  void SendLoadEndStatistics(std::string_view platform, std::string_view channel) {
    SendLoadStatistics(platform, channel, "ending");
  }

 private:
  void Report(const char* path, std::string_view platform, std::string_view channel, const char* key,
              std::string_view value);
};

}  // namespace Core::Game
