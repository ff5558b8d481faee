#pragma once

namespace engine {

/// Settings records and scripts hold these numbers.
// clang-format off
enum class Ease {
  Default = 0,  ///< The tween's own: OutQuad for most kinds.
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,  ///< To the end, back, and to the end again.
  Instant,                               ///< At the end from the start.
};
// clang-format on

/// Maps 0 to 0 and 1 to 1. A number that is no Ease counts as Linear.
float Evaluate(Ease ease, float t);

}  // namespace engine
