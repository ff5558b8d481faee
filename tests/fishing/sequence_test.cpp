/*
 * Checks that tween sequences survive the trip through SequenceWriter and SequenceReader, that
 * their byte layout holds, that malformed streams are refused, and that a z move plays on a node
 * with its scales applied. Filled builds tweens with telling values, which the tests write to
 * bytes and read back; the malformed streams are put together by hand. The format tests need no
 * world, while the playing test runs on a WorldTest fixture because it has to step time.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/world/node.h"
#include "fishing/sequence/sequence_utils.h"
#include "fishing/sequence/tween_kinds.h"
#include "support/world_test.h"

namespace Fishing::Floats::Tweening {
namespace {

using engine::Vector3;

std::string Bytes(const std::vector<Sequence>& sequences) {
  SequenceWriter writer;
  SequenceUtils::Write(writer, sequences);
  return writer.bytes();
}

/// Every kind with fields away from their defaults, and the common part and both hooks set.
std::unique_ptr<Tween> Filled(TweenType type) {
  // Instance picks the class from the code. The casts below go by class and give null for the
  // others, so a tween gets just the fields its class has.
  std::unique_ptr<Tween> tween = SequenceUtils::Instance(type);
  tween->time = 0.5f;
  tween->duration = 1.25f;
  tween->ease = 27;
  // The second hook is false yet holds -7, so a reader that dropped the number of a false hook
  // would return Hook{} and fail the comparison.
  tween->hookList = {Hook{true, 3}, Hook{false, -7}};
  tween->tips = 9;
  if (auto* t = dynamic_cast<TweenLocalMove*>(tween.get())) t->to = {1, 2, 3}, t->snapping = true;
  if (auto* t = dynamic_cast<TweenLocalMoveY*>(tween.get())) t->to = -4, t->snapping = true;
  if (auto* t = dynamic_cast<TweenLocalJump*>(tween.get())) t->endValue = {1, 0, 2}, t->jumpPower = 3, t->numJumps = 2;
  if (auto* t = dynamic_cast<TweenLookAt*>(tween.get()))
    t->towards = {0, 1, 0}, t->axisConstraint = 6, t->up = {1, 0, 0};
  if (auto* t = dynamic_cast<TweenShakePosition*>(tween.get())) {
    t->strength = {1, 1, 0}, t->vibrato = 4, t->randomness = 45, t->snapping = true, t->fadeOut = false;
  }
  if (auto* t = dynamic_cast<TweenLocalPath*>(tween.get())) {
    t->waypoints = {{0, 0, 1}, {1, 0, 2}}, t->pathType = 1, t->pathMode = 2, t->resolution = 7;
  }
  if (auto* t = dynamic_cast<TweenBlendableLocalRotateBy*>(tween.get())) t->by = {0, 90, 0}, t->rotateMode = 3;
  return tween;
}

TEST(SequenceFormat, EveryKindReadsBackAsWritten) {
  // A new kind joins this loop through the count, but the checks for an unknown kind name 14
  // outright and must move if that code is taken.
  for (int code = 0; code < kTweenTypeCount; ++code) {
    SCOPED_TRACE(code);
    const std::unique_ptr<Tween> written = Filled(static_cast<TweenType>(code));
    ASSERT_NE(written, nullptr);
    SequenceWriter writer;
    SequenceUtils::Write(writer, *written);
    SequenceReader reader(writer.bytes());
    const std::unique_ptr<Tween> read = SequenceUtils::ReadTween(reader);
    // Leftover bytes would make the next tween of a list start at the wrong offset.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(read->type, written->type);
    // The type field alone could match on a plain Tween, so the class is compared as well.
    EXPECT_EQ(typeid(*read), typeid(*written));
    EXPECT_EQ(read->hookList, written->hookList);
    EXPECT_EQ(read->tips, 9);
    EXPECT_EQ(read->ease, 27);
    // The kind's own fields: writing again gives the same bytes.
    SequenceWriter again;
    // time and duration have no check of their own above, so this comparison is what covers them.
    SequenceUtils::Write(again, *read);
    EXPECT_EQ(again.bytes(), writer.bytes());
  }
  // Instance answers an unknown code with null, while ReadTween throws FormatError for the same
  // code.
  EXPECT_EQ(SequenceUtils::Instance(static_cast<TweenType>(14)), nullptr);
}

TEST(SequenceFormat, TheLayoutIsLittleEndianAndSequencesAreKeyedById) {
  // An empty list is still a 32-bit count of 0, hence four zero bytes.
  EXPECT_EQ(Bytes({}), std::string(4, '\0'));
  // Kept in a named string that outlives the reader, so it does not matter whether the reader
  // copies the bytes or only views them.
  const std::string none = Bytes({});
  SequenceReader empty(none);
  SequenceUtils::SequenceDict dictionary;
  // A stale entry: reading an empty list must remove it, so a read replaces the dictionary and
  // does not merge into it.
  dictionary.emplace(1, Sequence{});
  SequenceUtils::ReadSequenceDict(empty, dictionary);
  EXPECT_TRUE(dictionary.empty());

  std::vector<Sequence> sequences(3);
  sequences[0].id = 7;
  sequences[1].id = 8;
  sequences[2].id = 7;
  sequences[2].num = 2;
  sequences[2].tweens.push_back(Filled(TweenType::LocalMoveX));
  const std::string bytes = Bytes(sequences);
  // count 3, then id 7, num 4, no steps.
  EXPECT_EQ(bytes.substr(0, 16), std::string("\3\0\0\0\7\0\0\0\4\0\0\0\0\0\0\0", 16));
  SequenceReader reader(bytes);
  SequenceUtils::ReadSequenceDict(reader, dictionary);
  ASSERT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary.at(7).num, 2) << "the later sequence of an id replaces the earlier";
  ASSERT_EQ(dictionary.at(7).tweens.size(), 1u);
  EXPECT_EQ(dictionary.at(7).tweens[0]->type, TweenType::LocalMoveX);
}

TEST(SequenceFormat, ABrokenStreamFailsTheReadBeforeMakingRoom) {
  // With code 1 and two hooks this makes a complete tween, and leaving out its last byte is
  // already an error.
  const auto step = [](std::int32_t code, std::int32_t hooks) {
    SequenceWriter writer;
    writer.Int(code), writer.Float(0), writer.Float(1), writer.Int(0), writer.Int(hooks);
    for (int i = 0; i < std::max(hooks, 0); ++i) writer.Bool(true), writer.Int(1);
    writer.Int(0), writer.Float(2), writer.Bool(false);
    return writer.bytes();
  };
  // Eight zero bytes follow the count, far too few for 0x7fffffff sequences.
  const auto counted = [](std::int32_t count) {
    SequenceWriter writer;
    writer.Int(count), writer.Int(0), writer.Int(0);
    return writer.bytes();
  };
  const std::string whole = step(1, 2);
  struct Case {
    const char* problem;
    std::string bytes;
    bool ofSteps;
  };
  const std::vector<Case> cases{
      {"unknown kind", step(14, 2), true},    {"negative kind", step(-1, 2), true},
      {"three hooks", step(1, 3), true},      {"cut short", whole.substr(0, whole.size() - 1), true},
      {"negative count", counted(-1), false}, {"a count the bytes cannot hold", counted(0x7fffffff), false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.problem);
    SequenceReader reader(each.bytes);
    if (each.ofSteps) {
      EXPECT_THROW(SequenceUtils::ReadTween(reader), engine::FormatError);
    } else {
      std::vector<Sequence> sequences;
      EXPECT_THROW(SequenceUtils::ReadTweenList(reader, sequences), engine::FormatError);
      // Capacity, unlike size, shows that nothing was reserved: the count has to be checked
      // against the remaining bytes before the vector grows.
      EXPECT_EQ(sequences.capacity(), 0u);
    }
  }

  const std::string oneHookBytes = step(1, 1);
  SequenceReader oneHook(oneHookBytes);
  const auto read = SequenceUtils::ReadTween(oneHook);
  EXPECT_EQ(read->hookList[0], (Hook{true, 1}));
  EXPECT_EQ(read->hookList[1], Hook{}) << "a missing hook stays false and 0";
}

using SequenceTweens = testing_support::WorldTest;

TEST_F(SequenceTweens, DepthsScaleAndTimesStretch) {
  EXPECT_EQ(SequenceUtils::GetFloatsMoveDownMeter(4, 1, 0.5f), Vector3(0, 0, -1.5f));
  struct Case {
    float to, tweenScale, end;
  };
  // A negative target is multiplied by the scale: -1 gives -2 at 2 and -0.5 at 0.5. A positive 1
  // ends at 0.5 for both, divided at 2 and multiplied at 0.5.
  for (const Case& each : {Case{1, 2, 0.5f}, Case{-1, 2, -2}, Case{1, 0.5f, 0.5f}, Case{-1, 0.5f, -0.5f}}) {
    SCOPED_TRACE(testing::Message() << each.to << " at " << each.tweenScale);
    // A new node for each case starts at z 0, with no earlier tween acting on it.
    engine::Node& floats = engine::Node::Create();
    TweenLocalMoveZ step;
    step.to = each.to;
    step.time = 0.5f;
    step.duration = 1;
    step.ease = 1;
    // The last argument stretches time by 2: the 0.5 s delay lasts 1 s and the 1 s move lasts 2 s.
    // The checks below fall at 0.95 s, 2 s and 3.1 s, so before the start, halfway and past the
    // end at 3 s.
    ASSERT_TRUE(step.GetTween(floats.transform(), each.tweenScale, 2));
    StepSeconds(0.95f);
    EXPECT_FLOAT_EQ(floats.transform().localPosition().z, 0) << "the delay is stretched too";
    StepSeconds(1.05f);
    EXPECT_NEAR(floats.transform().localPosition().z, each.end / 2, 0.05f) << "halfway through the stretched time";
    StepSeconds(1.1f);
    EXPECT_NEAR(floats.transform().localPosition().z, each.end, 1e-5f);
  }
  engine::Node& floats = engine::Node::Create();
  // The motion comes from the derived class, so a plain Tween plays nothing even with a valid
  // type.
  EXPECT_FALSE(Tween(TweenType::LocalMove).GetTween(floats.transform(), 1, 1));
}

}  // namespace
}  // namespace Fishing::Floats::Tweening
