#pragma once

#include "engine/world/node.h"

/// Developers' switches, on a node named "GlobalConfig".
class DebugConfig : public engine::Component {
 public:
  bool IsNewLuaDirPath = true;
};

namespace Game::GlobalX::GlobalConfigUtils {

/// True without that node. Throws a NullReferenceError when it has no DebugConfig.
inline bool IsUseNewLuaDir() {
  const engine::Ref<engine::Node> config = engine::Node::Find("GlobalConfig");
  return !config || config->GetComponent<DebugConfig>()->IsNewLuaDirPath;
}

}  // namespace Game::GlobalX::GlobalConfigUtils
