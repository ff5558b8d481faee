/*
 * Fills the shared settings from the engine's settings and screen during construction.
 */
#include "foundation/settings/global.h"

#include "engine/core/context.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"

using engine::State;

Global::Global()
    : APP_ID(State<engine::Settings>().Text("weChat.appId")), Secret(State<engine::Settings>().Text("weChat.secret")) {
  const auto& screen = State<engine::Screen>();
  // ScreenHeight already holds 750 here: a 1920 by 1080 screen gives 1920 * 750 / 1080 = 1333.3.
  ScreenWidth = static_cast<float>(screen.width) * ScreenHeight / static_cast<float>(screen.height);
}

Global& Global::Instance() { return State<Global>(); }
