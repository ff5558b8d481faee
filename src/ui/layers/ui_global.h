#pragma once

#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/math/shapes.h"

namespace engine {
class Canvas;
}

namespace UI::UIFramework {

/// The screen's measures, in the units of the root canvas.
class UIGlobal : public engine::Object {
 public:
  /// Takes the root canvas, once: the layer tree's, or else the one in the scene.
  UIGlobal();
  static UIGlobal& Instance() { return engine::State<UIGlobal>(); }

  float standardScreenWidth = 1334;
  float standardScreenHeight = 750;
  float iphoneXScreenWidth = 2436;
  float iphoneXScreenHeight = 1125;
  // These do not follow later changes of the sizes.
  float aspectRatio = standardScreenWidth / standardScreenHeight;
  float iphoneXAspectRatio = iphoneXScreenWidth / iphoneXScreenHeight;

  // What a screen with a notch keeps free at its sides.
  float IphoneXSafeAreaLeft = 136;
  float IphoneXSafeAreaRight = 130;
  bool IsIphoneX = false;
  bool IsIpad = false;

  bool IsIphoneXDevice() const { return IsIphoneX; }

  // These throw a NullReferenceError without a root canvas.
  float ScaleFactor() const;
  float RealWidth() const;
  float RealHeight() const;
  /// The viewport of a picture of the standard shape that is as wide as the screen, and centred.
  engine::Rect CalculateClosedSquareRatioViewportRect() const;

 private:
  engine::Ref<engine::Canvas> rootCanvas_;
};

}  // namespace UI::UIFramework
