/*
 * Walks the nested lists of a float motion stream: sequences hold steps, and hooks have a counted
 * list of their own. For a step, ReadTweenType checks the kind code, Instance makes the matching
 * object, and that object reads the rest of its fields itself. Writing hands each step to its own
 * Serialize, which has to put the kind code first for ReadTween to find it.
 */
#include "fishing/sequence/sequence_utils.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "fishing/sequence/tween_kinds.h"

namespace Fishing::Floats::Tweening {

std::unique_ptr<Tween> SequenceUtils::Instance(TweenType type) {
  switch (type) {
    case TweenType::LocalMove: return std::make_unique<TweenLocalMove>();
    case TweenType::LocalMoveX: return std::make_unique<TweenLocalMoveX>();
    case TweenType::LocalMoveY: return std::make_unique<TweenLocalMoveY>();
    case TweenType::LocalMoveZ: return std::make_unique<TweenLocalMoveZ>();
    case TweenType::LocalJump: return std::make_unique<TweenLocalJump>();
    case TweenType::LocalRotate: return std::make_unique<TweenLocalRotate>();
    case TweenType::LookAt: return std::make_unique<TweenLookAt>();
    case TweenType::PunchPosition: return std::make_unique<TweenPunchPosition>();
    case TweenType::PunchRotation: return std::make_unique<TweenPunchRotation>();
    case TweenType::ShakePosition: return std::make_unique<TweenShakePosition>();
    case TweenType::ShakeRotation: return std::make_unique<TweenShakeRotation>();
    case TweenType::LocalPath: return std::make_unique<TweenLocalPath>();
    case TweenType::BlendableLocalMoveBy: return std::make_unique<TweenBlendableLocalMoveBy>();
    case TweenType::BlendableLocalRotateBy: return std::make_unique<TweenBlendableLocalRotateBy>();
  }
  return nullptr;
}

void SequenceUtils::ReadSequenceDict(SequenceReader& reader, SequenceDict& dictionary) {
  // A bad count throws before the old dictionary is dropped. A failure in a later item leaves the
  // new dictionary with the sequences read up to then.
  const int count = reader.Count(kSequenceSize);
  dictionary = SequenceDict();
  dictionary.reserve(count);
  for (int i = 0; i < count; ++i) {
    Sequence sequence = ReadSequence(reader);
    // The key is copied out so that it does not refer into the sequence being moved.
    const std::int32_t id = sequence.id;
    dictionary.insert_or_assign(id, std::move(sequence));
  }
}

void SequenceUtils::ReadTweenList(SequenceReader& reader, std::vector<Sequence>& sequences) {
  const int count = reader.Count(kSequenceSize);
  // New sequences go behind those already in the list, so the room covers both; a caller that
  // wants only the new ones clears it first.
  sequences.reserve(sequences.size() + count);
  for (int i = 0; i < count; ++i) sequences.push_back(ReadSequence(reader));
}

Sequence SequenceUtils::ReadSequence(SequenceReader& reader) {
  Sequence sequence;
  sequence.Deserialize(reader);
  return sequence;
}

std::unique_ptr<Tween> SequenceUtils::ReadTween(SequenceReader& reader) {
  std::unique_ptr<Tween> tween = Instance(ReadTweenType(reader));
  // The pointer is set because ReadTweenType has already thrown on codes outside the range. A new
  // kind therefore needs its case in Instance along with the larger kTweenTypeCount.
  tween->Deserialize(reader);
  return tween;
}

void SequenceUtils::ReadTweenList(SequenceReader& reader, TweenList& tweens) {
  const int count = reader.Count(kTweenSize);
  // Appends as well: 3 steps held and a count of 2 give 5.
  tweens.reserve(tweens.size() + count);
  for (int i = 0; i < count; ++i) tweens.push_back(ReadTween(reader));
}

void SequenceUtils::ReadHookList(SequenceReader& reader, std::span<Hook> hooks) {
  const int count = reader.Count(kHookSize);
  // The span cannot grow, so a larger count throws. A smaller one leaves the later hooks as they
  // were: with two hooks and a count of 1, only hooks[0] is written.
  if (count > std::ssize(hooks)) throw engine::FormatError(engine::Format("A sequence step holds {0} hooks", count));
  for (int i = 0; i < count; ++i) hooks[i] = ReadHook(reader);
}

Hook SequenceUtils::ReadHook(SequenceReader& reader) {
  // One byte for the flag, then four for the rate: the 5 bytes of kHookSize.
  const bool hook = reader.Bool();
  return {hook, reader.Int()};
}

std::vector<engine::Vector3> SequenceUtils::ReadVector3Array(SequenceReader& reader) {
  std::vector<engine::Vector3> values;
  reader(values);
  return values;
}

engine::Color SequenceUtils::ReadColor(SequenceReader& reader) {
  engine::Color color;
  color.r = reader.Float();
  color.g = reader.Float();
  color.b = reader.Float();
  color.a = reader.Float();
  return color;
}

TweenType SequenceUtils::ReadTweenType(SequenceReader& reader) {
  const std::int32_t code = reader.Int();
  // Tested as a plain number, before the cast, so that only known kinds become a TweenType.
  if (code < 0 || code >= kTweenTypeCount) {
    throw engine::FormatError(engine::Format("A sequence step has the unknown kind {0}", code));
  }
  return static_cast<TweenType>(code);
}

void SequenceUtils::Write(SequenceWriter& writer, engine::Color color) {
  for (const float channel : {color.r, color.g, color.b, color.a}) writer.Float(channel);
}

void SequenceUtils::Write(SequenceWriter& writer, const Hook& hook) {
  writer.Bool(hook.hook);
  writer.Int(hook.rate);
}

void SequenceUtils::Write(SequenceWriter& writer, std::span<const Hook> hooks) {
  writer.Int(static_cast<std::int32_t>(hooks.size()));
  for (const Hook& hook : hooks) Write(writer, hook);
}

void SequenceUtils::Write(SequenceWriter& writer, const TweenList& tweens) {
  writer.Int(static_cast<std::int32_t>(tweens.size()));
  // Each entry must hold a step, since it is dereferenced without a test.
  for (const auto& tween : tweens) tween->Serialize(writer);
}

void SequenceUtils::Write(SequenceWriter& writer, const std::vector<Sequence>& sequences) {
  writer.Int(static_cast<std::int32_t>(sequences.size()));
  for (const Sequence& sequence : sequences) sequence.Serialize(writer);
}

engine::Vector3 SequenceUtils::GetFloatsMoveDownMeter(int totalNum, int upNum, float numUnitLength) {
  // Down is negative z. With 10 marks, 7 of them up, and a unit length of 0.02, the result is (0,
  // 0, −0.06); with all marks up there is no movement.
  return static_cast<float>(totalNum - upNum) * numUnitLength * engine::Vector3(0, 0, -1);
}

}  // namespace Fishing::Floats::Tweening
