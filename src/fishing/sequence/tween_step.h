#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/world/transform.h"
#include "fishing/sequence/byte_stream.h"

namespace Fishing::Floats::Tweening {

/// The kinds of step, by their code in the stream.
enum class TweenType : std::int32_t {
  LocalMove,
  LocalMoveX,
  LocalMoveY,
  LocalMoveZ,
  LocalJump,
  LocalRotate,
  LookAt,
  PunchPosition,
  PunchRotation,
  ShakePosition,
  ShakeRotation,
  LocalPath,
  BlendableLocalMoveBy,
  BlendableLocalRotateBy,
};
inline constexpr int kTweenTypeCount = 14;

/// Stored with each step for whoever authors the motions; nothing here reads it.
struct Hook {
  bool hook = false;
  std::int32_t rate = 0;

  bool operator==(const Hook&) const = default;
};

/// One timed step of a float's motion. Its kind adds its own fields.
class Tween {
 public:
  static constexpr int kHookCount = 2;

  explicit Tween(TweenType kind) : type(kind) {}
  virtual ~Tween() = default;

  float time = 0;  ///< Start delay, seconds.
  float duration = 0;
  TweenType type;
  std::int32_t ease = 0;  ///< An ease code; 0 is the tween's own.
  std::array<Hook, kHookCount> hookList{};
  std::int32_t tips = 0;

  /// A tween of `transform` for this step: its times scaled by `timeScale`, its depths by `tweenScale`. None from a
  /// step of no kind.
  virtual engine::Ref<engine::Tween> GetTween(engine::Transform& transform, float tweenScale, float timeScale) const;
  /// The common part, code first, then the kind's fields.
  virtual void Serialize(SequenceWriter& writer) const;
  /// The common part without the code, which the reader took to choose the kind, then the kind's fields.
  virtual void Deserialize(SequenceReader& reader);

  /// The float's local z is its depth: with a scale above 1 rising steps shrink and sinking ones grow; below 1
  /// both shrink.
  static float ScaleDepth(float z, float tweenScale);

 protected:
  /// The times and the ease of this step on a tween of its kind.
  engine::Ref<engine::Tween> Timed(engine::Tween& tween, float timeScale) const;
};

}  // namespace Fishing::Floats::Tweening
