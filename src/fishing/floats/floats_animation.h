#pragma once

#include <memory>

#include "engine/core/object.h"

namespace Fishing::Floats {

namespace Tweening {
/// The bite motions of the float.
enum class FloatsAnimationTypeEnum : int { Static = 0, Turn = 1, Up = 2, Down = 3, Pull = 4, Move = 5, Shake = 6 };
}  // namespace Tweening

/// One bite the scripts ask the float to play. `value` is in the float's marks for the moves, in degrees for Turn and
/// in local units for Shake.
class FloatsAnimation : public engine::Object {
 public:
  int animationType = 0;
  float duration = 0;
  float value = 0;
  int ease = 0;
  // Kept for the scripts.
  float rate = 0;
  float fxScale = 0;
  float fxDistortion = 0;

  std::shared_ptr<FloatsAnimation> Clone() const { return std::make_shared<FloatsAnimation>(*this); }
};

}  // namespace Fishing::Floats
