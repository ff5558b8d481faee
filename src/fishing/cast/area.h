#pragma once

#include "fishing/cast/segment.h"

namespace Fishing {

/// The cast display's target area: a sector band from one distance to another.
class Area final : public Segment {
 public:
  void SetRadiusAndAngle(float far, float near, float angle);
};

}  // namespace Fishing
