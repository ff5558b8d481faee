#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "fishing/sequence/sequence.h"

namespace Fishing::Floats::Tweening {

/// Reading, writing and making the steps of float motions. A stream that is cut short, a step code outside 0 to 13,
/// more than two hooks, or a count that is negative or larger than the bytes left fails the read with a
/// FormatError, before room is made for what the count promises.
class SequenceUtils {
 public:
  using SequenceDict = std::unordered_map<std::int32_t, Sequence>;
  using TweenList = std::vector<std::unique_ptr<Tween>>;

  /// A new step of that kind with its defaults; none for an unknown code.
  static std::unique_ptr<Tween> Instance(TweenType type);

  /// A collection of sequences by id; a later one replaces an earlier one of the same id.
  static void ReadSequenceDict(SequenceReader& reader, SequenceDict& dictionary);
  static void ReadTweenList(SequenceReader& reader, std::vector<Sequence>& sequences);
  static Sequence ReadSequence(SequenceReader& reader);
  static std::unique_ptr<Tween> ReadTween(SequenceReader& reader);
  static void ReadTweenList(SequenceReader& reader, TweenList& tweens);
  static void ReadHookList(SequenceReader& reader, std::span<Hook> hooks);
  static Hook ReadHook(SequenceReader& reader);
  static engine::Vector3 ReadVector3(SequenceReader& reader) { return reader.Vector3(); }
  static std::vector<engine::Vector3> ReadVector3Array(SequenceReader& reader);
  static engine::Color ReadColor(SequenceReader& reader);
  static TweenType ReadTweenType(SequenceReader& reader);
  static std::int32_t ReadTweeningEase(SequenceReader& reader) { return reader.Int(); }
  static std::int32_t ReadTweeningRotateMode(SequenceReader& reader) { return reader.Int(); }
  static std::int32_t ReadTweeningPathType(SequenceReader& reader) { return reader.Int(); }
  static std::int32_t ReadTweeningPathMode(SequenceReader& reader) { return reader.Int(); }
  static std::int32_t ReadTweeningAxisConstraint(SequenceReader& reader) { return reader.Int(); }

  static void Write(SequenceWriter& writer, std::int32_t code) { writer.Int(code); }
  static void Write(SequenceWriter& writer, TweenType type) { writer.Int(static_cast<std::int32_t>(type)); }
  static void Write(SequenceWriter& writer, engine::Vector3 value) { writer.Vector3(value); }
  static void Write(SequenceWriter& writer, const std::vector<engine::Vector3>& values) { writer(values); }
  static void Write(SequenceWriter& writer, engine::Color color);
  static void Write(SequenceWriter& writer, const Hook& hook);
  static void Write(SequenceWriter& writer, std::span<const Hook> hooks);
  static void Write(SequenceWriter& writer, const Tween& tween) { tween.Serialize(writer); }
  static void Write(SequenceWriter& writer, const Sequence& sequence) { sequence.Serialize(writer); }
  static void Write(SequenceWriter& writer, const TweenList& tweens);
  static void Write(SequenceWriter& writer, const std::vector<Sequence>& sequences);

  /// How far down the float sinks when `upNum` of its `totalNum` marks stay above the water.
  static engine::Vector3 GetFloatsMoveDownMeter(int totalNum, int upNum, float numUnitLength);

  // The fewest bytes that each item of a counted list takes, to check counts against what is left.
  static constexpr std::size_t kSequenceSize = 3 * 4;
  static constexpr std::size_t kTweenSize = 6 * 4;
  static constexpr std::size_t kHookSize = 1 + 4;
};

}  // namespace Fishing::Floats::Tweening
