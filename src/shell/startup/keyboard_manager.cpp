#include "shell/startup/keyboard_manager.h"

#include "engine/input/input.h"
#include "platform/bridge/plugin_tool.h"

namespace Core::Keyboard {

void KeyboardManager::OnUpdate() {
  if (engine::State<engine::Input>().WentDown(engine::Key::Escape)) PluginTool::Instance()->ClickEscape();
}

}  // namespace Core::Keyboard
