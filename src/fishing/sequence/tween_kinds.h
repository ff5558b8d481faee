/*
 * Defines the concrete steps that a float's motion is built from, and the one template that gives
 * them their stream handling. A call to `Serialize` or `Deserialize` on a `Tween` lands in
 * `TweenOf`, which handles the common part through the base and then hands the writer or reader to
 * the kind's static `Fields`. `GetTween` is the other half of a kind: it turns the stored fields
 * into an engine tween on a given transform. The order inside `Fields` is the stream format, so
 * moving, adding or dropping an entry changes how stored steps are read.
 */
#pragma once

#include <vector>

#include "fishing/sequence/tween_step.h"

// The step kinds. Each lists its fields once, in stream order, for both reading and writing.
namespace Fishing::Floats::Tweening {

// `Kind` is the class that derives from this one, so its `Fields` is found at compile time and
// needs no virtual call. `Code` ties the class to its number in the stream; two kinds with the
// same code could not be told apart on reading.
template <class Kind, TweenType Code>
class TweenOf : public Tween {
 public:
  // The code comes from here, since `Deserialize` does not read it; the object must already be of
  // the right kind.
  TweenOf() : Tween(Code) {}

  void Serialize(SequenceWriter& writer) const override {
    Tween::Serialize(writer);
    // `Self` is deduced as a const type here and as a mutable one in `Deserialize`, which lets one
    // `Fields` body serve both directions. The cast holds only while `Kind` names the deriving
    // class itself.
    Kind::Fields(static_cast<const Kind&>(*this), writer);
  }
  void Deserialize(SequenceReader& reader) override {
    // The base must take its part first, or the kind's first field would be read from the bytes of
    // `time`.
    Tween::Deserialize(reader);
    Kind::Fields(static_cast<Kind&>(*this), reader);
  }
};

class TweenLocalMove final : public TweenOf<TweenLocalMove, TweenType::LocalMove> {
 public:
  engine::Vector3 to;
  bool snapping = false;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    // The comma operator runs left to right, so `to` goes through the stream ahead of `snapping`.
    io(self.to), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

/// The three one-axis moves share all but their axis.
template <class Kind, TweenType Code, int Axis>
class TweenLocalMoveAxis : public TweenOf<Kind, Code> {
 public:
  // One coordinate rather than a vector; `Axis` says which: 0 for x, 1 for y, 2 for z.
  float to = 0;
  bool snapping = false;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.to), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenLocalMoveX final : public TweenLocalMoveAxis<TweenLocalMoveX, TweenType::LocalMoveX, 0> {};
class TweenLocalMoveY final : public TweenLocalMoveAxis<TweenLocalMoveY, TweenType::LocalMoveY, 1> {};
/// Its end is a depth, and scales as one.
class TweenLocalMoveZ final : public TweenLocalMoveAxis<TweenLocalMoveZ, TweenType::LocalMoveZ, 2> {};

class TweenLocalJump final : public TweenOf<TweenLocalJump, TweenType::LocalJump> {
 public:
  engine::Vector3 endValue;
  float jumpPower = 0;
  std::int32_t numJumps = 0;
  bool snapping = false;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.endValue), io(self.jumpPower), io(self.numJumps), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenLocalRotate final : public TweenOf<TweenLocalRotate, TweenType::LocalRotate> {
 public:
  engine::Vector3 to;
  std::int32_t rotateMode = 0;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.to), io(self.rotateMode);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenLookAt final : public TweenOf<TweenLookAt, TweenType::LookAt> {
 public:
  engine::Vector3 towards;
  std::int32_t axisConstraint = 0;
  // The default matters only to a step built in code, as `Deserialize` overwrites it.
  engine::Vector3 up = engine::Vector3::Up();

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.towards), io(self.axisConstraint), io(self.up);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenPunchPosition final : public TweenOf<TweenPunchPosition, TweenType::PunchPosition> {
 public:
  engine::Vector3 punch;
  std::int32_t vibrato = 10;
  float elasticity = 1;
  bool snapping = false;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.punch), io(self.vibrato), io(self.elasticity), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenPunchRotation final : public TweenOf<TweenPunchRotation, TweenType::PunchRotation> {
 public:
  engine::Vector3 punch;
  std::int32_t vibrato = 10;
  float elasticity = 1;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    // One field fewer than the position punch: there is no `snapping` entry, so the two layouts
    // are not interchangeable.
    io(self.punch), io(self.vibrato), io(self.elasticity);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenShakePosition final : public TweenOf<TweenShakePosition, TweenType::ShakePosition> {
 public:
  engine::Vector3 strength;
  std::int32_t vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    // `fadeOut` comes last and is in this kind alone; the rotation shake ends its record at
    // `snapping`.
    io(self.strength), io(self.vibrato), io(self.randomness), io(self.snapping), io(self.fadeOut);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenShakeRotation final : public TweenOf<TweenShakeRotation, TweenType::ShakeRotation> {
 public:
  engine::Vector3 strength;
  std::int32_t vibrato = 10;
  float randomness = 90;
  bool snapping = false;  ///< Kept in the stream; a rotation does not snap.

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.strength), io(self.vibrato), io(self.randomness), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenLocalPath final : public TweenOf<TweenLocalPath, TweenType::LocalPath> {
 public:
  // The one field among the kinds with a variable length, so `pathType` has no fixed offset in the
  // stream.
  std::vector<engine::Vector3> waypoints;
  std::int32_t pathType = 0;
  std::int32_t pathMode = 0;
  std::int32_t resolution = 10;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.waypoints), io(self.pathType), io(self.pathMode), io(self.resolution);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenBlendableLocalMoveBy final : public TweenOf<TweenBlendableLocalMoveBy, TweenType::BlendableLocalMoveBy> {
 public:
  engine::Vector3 by;
  bool snapping = false;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.by), io(self.snapping);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

class TweenBlendableLocalRotateBy final
    : public TweenOf<TweenBlendableLocalRotateBy, TweenType::BlendableLocalRotateBy> {
 public:
  engine::Vector3 by;
  std::int32_t rotateMode = 0;

  template <class Self, class IO>
  static void Fields(Self& self, IO& io) {
    io(self.by), io(self.rotateMode);
  }
  engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const override;
};

}  // namespace Fishing::Floats::Tweening
