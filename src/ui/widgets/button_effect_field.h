#pragma once

#include "engine/core/text.h"
#include "engine/math/vector.h"
#include "engine/world/node.h"

namespace engine {
class Button;
class Mask;
}  // namespace engine

/// How a window's script places the idle and click effects of one button.
class ButtonEffectField : public engine::Object {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Node> IdleEffect;
  engine::Ref<engine::Node> ClickEffect;
  engine::Vector3 localPosition;
  engine::Vector3 localScale{1, 1, 1};
  engine::Vector3 localEuerAngles;
  engine::Ref<engine::Mask> viewportMask;
  engine::MaybeText Flag;
};
