#pragma once

#include <string>

#include "engine/core/context.h"
#include "engine/device/paths.h"

/// Where a debugger would look for the scripts' sources: `State<LuaConst>()`. The scripts themselves come from their
/// bundle alone.
struct LuaConst {
  std::string luaDir = engine::State<engine::Paths>().content + "/BundleResources/Lua";
  std::string bindingLayerDir = luaDir + "/src/engine/script";
  std::string osDir = "Android";
  std::string luaResDir = engine::State<engine::Paths>().persistentData + "/" + osDir + "/Lua";
  std::string zbsDir = luaResDir + "/debugger";
  bool openLuaSocket = true;
  bool openLuaDebugger = false;
};
