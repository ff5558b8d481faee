#pragma once

namespace engine {

/// The screen that the game is drawn on, with or without a window: `State<Screen>()`.
struct Screen {
  enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  // In pixels, and never zero.
  int width = 1334;
  int height = 750;

  // What a phone would be asked for. On a desktop these are only recorded.
  int sleepTimeout = kSystemSleep;
  Orientation orientation = Orientation::LandscapeLeft;
  bool rotateToPortrait = true;
  bool rotateToPortraitUpsideDown = true;
  bool rotateToLandscapeLeft = true;
  bool rotateToLandscapeRight = true;
};

}  // namespace engine
