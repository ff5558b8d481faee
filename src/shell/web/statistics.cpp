#include "shell/web/statistics.h"

#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "shell/web/when_done.h"

namespace Core::Game {

void Statistics::Report(const char* path, std::string_view platform, std::string_view channel, const char* key,
                        std::string_view value) {
  if (URL.empty()) return;
  const std::string device = engine::State<engine::Application>().DeviceId();
  const engine::Json figures{{"app_num", device}, {"channel", channel}, {key, value}, {"os", platform}};
  const auto post = engine::WebRequest::Post(URL + path, engine::Json{{"totleparam", figures}}.dump(),
                                             {{"Content-Type", "application/json"}});
  StartRoutine(Tools::Web::WhenDone(post, [](const engine::WebRequest& request) {
    if (!request.error().empty()) engine::LogError("System Statistics Failed!!!");
  }));
}

}  // namespace Core::Game
