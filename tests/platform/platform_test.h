/*
 * Starts the platform services on the driver, hands them to Lua and records what reaches the local
 * activity, so that tests can compare it as one string. A test calls a service, reads the outgoing
 * calls with TakeCalls, and plays the native side with Answer, which sends to the driver and steps
 * once so that the message arrives.
 */
#pragma once

#include "characters/audio/audio_manager.h"
#include "engine/core/format.h"
#include "engine/device/native_bridge.h"
#include "platform/bridge/android_plugin_tool.h"
#include "platform/bridge/plugin_tool_call_back.h"
#include "platform/pay/purchase_ser_post.h"
#include "shell/startup/game_manager.h"
#include "shell/web/web_request_tool.h"
#include "support/shell_test.h"

/// The activity's calls since the last time, as `method('text', 1, 2.5f, 2.5d)`.
inline std::string TakeActivityCalls() {
  using Kind = engine::Value::Kind;
  std::string text;
  for (const auto& call :
       static_cast<engine::LocalActivity&>(*engine::State<engine::NativeBridge>().activity).TakeCalls()) {
    std::vector<std::string> arguments;
    for (const engine::Value& value : call.arguments) {
      const Kind kind = value.kind();
      // The kind picks the pattern, so equal-looking values stay apart: text 1 becomes '1', an
      // integer 1, a float 1f and a double 1d.
      arguments.push_back(engine::Format(kind == Kind::Text     ? "'{0}'"
                                         : kind == Kind::Float  ? "{0}f"
                                         : kind == Kind::Double ? "{0}d"
                                                                : "{0}",
                                         value));
    }
    // Calls follow each other without a separator, as in a()b(1), and no calls give an empty text.
    text += call.method + "(" + engine::Join(arguments, ", ") + ")";
  }
  return text;
}

/// The platform services as start-up leaves them. Scripts have them as `tool`, `receiver` and `pay`.
class PlatformTest : public testing_support::ShellTest {
 protected:
  PlatformTest() {
    Core::Game::GameManager::Init();
    AudioManager::Init();
    driver().AddComponent<PurchaseSerPost>();
    driver().AddComponent<Tools::Web::WebRequestTool>();
    AndroidPluginTool::CreateAndroidPluginTool().Init();
    driver().AddComponent<PluginToolCallBack>();
    Step();
    // The globals are read once here, so the components must already be on the driver.
    Lua("tool, receiver, pay = PluginTool.Instance, PluginToolCallBack.Instance, PurchaseSerPost.Instance");
  }

  static std::string TakeCalls() { return TakeActivityCalls(); }

  /// Sends a native answer and lets it arrive.
  void Answer(std::string method, std::optional<engine::Value> argument) {
    engine::SendNativeMessage("Driver", std::move(method), std::move(argument));
    Step();
  }

  void ExpectNotLogged(const std::string& secret) const {
    for (const engine::LogMessage& line : logged()) EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(secret)));
  }
};
