#pragma once

#include "engine/math/vector.h"
#include "fishing/cast/segment.h"

namespace Fishing {

/// A distance ring of the cast display, with a number label that sits on it.
class Range final : public Segment {
 public:
  engine::Ref<engine::Renderer> _RenderText;

  /// A band 2 × `_RadiusOffset` wide centred on the radius.
  void SetRadiusAndAngle(float radius, float angle);
  /// The label moves out to the distance, keeping its height.
  void SetNumberPosition(float radius);
  /// The label shows that cell of the number picture.
  void SetNumberUV(engine::Vector2 uv);
};

}  // namespace Fishing
