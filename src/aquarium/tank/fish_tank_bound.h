#pragma once

#include "engine/world/node.h"

namespace Aquarium {

/// The box of a mode's tank space: six boundary nodes, children of this node, each moved inward by its margin. Every
/// getter reads its boundary's current local position, so a moved boundary counts at once. The margins may cross,
/// leaving a left above the right; draws between the two still work.
class FishTankBound : public engine::Component {
 public:
  engine::Ref<engine::Transform> _Left, _Right, _Forward, _Back, _Bottom, _Top;
  float _LeftMargin = 5, _RightMargin = 5, _ForwardMargin = 5, _BackMargin = 5, _BottomMargin = 5, _TopMargin = 5;

  const engine::Ref<engine::Transform>& LeftTransform() const { return _Left; }
  const engine::Ref<engine::Transform>& RightTransform() const { return _Right; }
  const engine::Ref<engine::Transform>& ForwardTransform() const { return _Forward; }
  const engine::Ref<engine::Transform>& BackTransform() const { return _Back; }
  const engine::Ref<engine::Transform>& BottomTransform() const { return _Bottom; }
  const engine::Ref<engine::Transform>& TopTransform() const { return _Top; }

  float GetLeft() const { return _Left->localPosition().x + _LeftMargin; }
  float GetRight() const { return _Right->localPosition().x - _RightMargin; }
  float GetBottom() const { return _Bottom->localPosition().y + _BottomMargin; }
  float GetTop() const { return _Top->localPosition().y - _TopMargin; }
  float GetBack() const { return _Back->localPosition().z + _BackMargin; }
  float GetForward() const { return _Forward->localPosition().z - _ForwardMargin; }

  engine::Vector3 GetCenter() const;
  /// All six tests include their limit.
  bool IsInBound(engine::Vector3 point) const;
};

}  // namespace Aquarium
