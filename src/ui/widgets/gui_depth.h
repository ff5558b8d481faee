#pragma once

#include "engine/world/component.h"

/// Fixes the drawing order of its node once, when it starts: as a canvas of its own for UI, or on every renderer
/// below it otherwise.
class GuiDepth : public engine::Component {
 public:
  int order = 0;
  bool isUI = false;

 private:
  void OnStart() override;
};
