/*
 * Holds fixed measures for the layout and relates them to the real screen. The measures are
 * constants of a singleton; the two scales read the engine's screen state at each call and so
 * follow a change of its size.
 */
#pragma once

#include "engine/device/screen.h"
#include "engine/math/vector.h"
#include "foundation/singleton/singleton.h"

namespace KVRT::GlobalExt {

/// The screen that layouts are made for, and the look of a joystick on it.
class GameSettings : public GameBase::SingletonExt::Singleton<GameSettings> {
 public:
  const engine::Vector2 standradScreenSize{1334, 750};
  const engine::Vector2 joystickPostion{170, 170};
  const engine::Vector2 joystickArea{340, 270};
  const float joystickThumbRadius = 128;
  const float joystickUnTouchAlpha = 0.45f;
  const float joystickThumbUnTouchAlpha = 0.35f;
  const float joystickTouchAlpha = 1;
  const float joystickThumbTouchAlpha = 1;

  // A screen 2668 wide gives 2.0. Width and height scale apart: 1624 x 750 gives about 1.22 and
  // 1.0.
  float screenWidthScale() const { return static_cast<float>(screen().width) / standradScreenSize.x; }
  float screenHeightScale() const { return static_cast<float>(screen().height) / standradScreenSize.y; }

 private:
  static const engine::Screen& screen() { return engine::State<engine::Screen>(); }
};

}  // namespace KVRT::GlobalExt
