/*
 * Holds the part of a step common to the kinds: its stream layout, its timing and its depth
 * scaling.
 */
#include "fishing/sequence/tween_step.h"

#include "fishing/sequence/sequence_utils.h"

namespace Fishing::Floats::Tweening {

engine::Ref<engine::Tween> Tween::GetTween(engine::Transform&, float, float) const { return nullptr; }

engine::Ref<engine::Tween> Tween::Timed(engine::Tween& tween, float timeScale) const {
  // Only the delay is scaled here; the duration is left to the caller.
  return tween.SetEase(ease).SetDelay(time * timeScale);
}

void Tween::Serialize(SequenceWriter& writer) const {
  writer.Int(static_cast<std::int32_t>(type));
  writer.Float(time);
  writer.Float(duration);
  writer.Int(ease);
  SequenceUtils::Write(writer, std::span<const Hook>(hookList));
  writer.Int(tips);
}

void Tween::Deserialize(SequenceReader& reader) {
  time = reader.Float();
  duration = reader.Float();
  ease = reader.Int();
  hookList = {};
  SequenceUtils::ReadHookList(reader, hookList);
  tips = reader.Int();
}

// A `z` of 4 gives 2 at scale 2 and at 0.5, while -4 gives -8 and -2.
float Tween::ScaleDepth(float z, float tweenScale) { return tweenScale < 1 || z < 0 ? z * tweenScale : z / tweenScale; }

}  // namespace Fishing::Floats::Tweening
