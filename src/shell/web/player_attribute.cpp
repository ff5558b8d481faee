#include "shell/web/player_attribute.h"

#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Game::Player {

PlayerAttribute& PlayerAttribute::Instance() { return engine::State<PlayerAttribute>(); }

void PlayerAttribute::ParseJsonData(const engine::Json& node) {
  if (node.is_array()) {
    for (const engine::Json& element : node) ParseJsonData(element);
  } else if (node.contains("ip")) {
    if (!node["ip"].is_string()) throw engine::CastError("\"ip\" is not a text");
    _playerIpAddress = node["ip"];
    engine::LogInfo("ip:--------------------->>>   " + _playerIpAddress);
  }
}

}  // namespace Game::Player
