/*
 * Plays tweens and sequences in a test world, stepping its clock by hand and checking what they
 * write to a transform, a number or a string, and which callbacks run. The fixture gives the tests
 * a node, its transform and a list that noted callbacks append to. Thirty steps make a second, so
 * expected values follow from the time stepped. Tweens are configured by chained setters before
 * the first step, and rounds of a loop clear away what they leave unfinished.
 */
#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing_support::Near;

class TweenTest : public testing_support::WorldTest {
 protected:
  Node& node = Node::Create();
  // Initialised from node, so it must stay declared after it.
  Transform& pose = node.transform();
  std::vector<std::string> calls;

  Callback<> Note(std::string call) {
    // The name is captured by copy because the callback runs after Note has returned. The list
    // keeps growing through a test, so a test that checks it in several rounds has to clear it.
    return [this, call] { calls.push_back(call); };
  }
};

TEST(Ease, GivesTheStandardCurves) {
  // Sampled at a quarter because at a half the InOut curves all give 0.5 and could not be told
  // apart. OutQuad, for example, is 1 - 0.75 * 0.75 = 0.4375. The code 99, outside the range
  // looped over below, gives the same as Linear.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},         {Ease::InSine, 0.07612f},     {Ease::OutQuad, 0.4375f},
      {Ease::InOutCubic, 0.0625f},   {Ease::OutQuart, 0.68359f},   {Ease::InOutQuint, 0.015625f},
      {Ease::OutExpo, 0.82322f},     {Ease::InCirc, 0.03175f},     {Ease::OutElastic, 0.91161f},
      {Ease::InBack, -0.06414f},     {Ease::InOutBack, -0.09968f}, {Ease::OutBounce, 0.47266f},
      {Ease::InBounce, 0.02734f},    {Ease::Flash, 0.75f},         {Ease::Instant, 1},
      {static_cast<Ease>(99), 0.25f}};
  for (const auto& [ease, expected] : atAQuarter)
    EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4) << static_cast<int>(ease);
  // Just short of the end each curve must be within 0.01 of 1, or the value would jump on the last
  // frame.
  for (int code = 1; code <= 35; ++code) EXPECT_NEAR(Evaluate(static_cast<Ease>(code), 0.999999f), 1, 0.01) << code;
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndCompletesOnTime) {
  // The delay ends with step 15, after the position was set to 4, so the move runs from 4 to 10
  // and not from 0. At step 30 it is half done, at 4 + 0.5 * 6 = 7, and step 45 completes it.
  tween::Move(pose, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(Note("done"));
  // The tween has to go on although its target's node is inactive.
  node.SetActive(false);
  Step(14);
  pose.SetPosition({4, 0, 0});
  Step(16);
  EXPECT_THAT(pose.position(), Near({7, 0, 0}));
  Step(14);
  EXPECT_THAT(calls, ElementsAre());
  Step();
  EXPECT_THAT(calls, ElementsAre("done"));
  EXPECT_EQ(State<Tweener>().count(), 0u);
}

TEST_F(TweenTest, Loops) {
  for (const auto& [type, expected] :
       {std::pair{LoopType::Restart, 1.f}, {LoopType::Yoyo, 4.f}, {LoopType::Incremental, 6.f}}) {
    float value = 0;
    // At 1.2 s the second pass is 0.2 done, a distance of 1. Restart begins again at 0 and gives
    // 1, Yoyo comes back from 5 and gives 4, and Incremental goes on from 5 and gives 6.
    Tween& looped = tween::Between(0.f, 5.f, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(-1, type);
    StepSeconds(1.2f);
    EXPECT_NEAR(value, expected, 1e-4);
    // With -1 loops it never ends by itself, and its setter writes to a local of this round, so it
    // must not outlive the round.
    looped.Kill();
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  Time().SetTimeScale(0);
  tween::Wait(node, 0.1f).OnComplete(Note("scaled"));
  tween::Wait(node, 0.1f).SetUnscaled().OnComplete(Note("unscaled"));
  StepSeconds(1);
  EXPECT_THAT(calls, ElementsAre("unscaled"));
}

TEST_F(TweenTest, KillsPausesAndCompletesByTarget) {
  tween::Wait(node, 1).OnComplete(Note("node"));
  // Killing with completion runs this callback at once. The wait it starts on the same target must
  // survive that kill, and is not counted in the 1 returned.
  tween::Move(pose, {1, 2, 3}, 1).OnComplete([&] { tween::Wait(pose, 1).OnComplete(Note("next leg")); });
  tween::Pause(node);

  EXPECT_EQ(tween::Kill(pose, true), 1);
  EXPECT_EQ(pose.position(), (Vector3{1, 2, 3}));
  StepSeconds(2);
  EXPECT_THAT(calls, ElementsAre("next leg"));
  // The two seconds stepped would have ended this one-second wait, but a paused tween stays with
  // its target.
  EXPECT_TRUE(tween::IsTweening(node));
  EXPECT_FALSE(tween::IsTweening(pose));

  tween::Play(node);
  StepSeconds(1);
  EXPECT_THAT(calls, ElementsAre("next leg", "node"));
}

TEST_F(TweenTest, SurvivesWhatItsCallbacksDo) {
  // The tweens here last no time, so they fall due in the first step and their callbacks change
  // the set of tweens while it is being played. This one also kills the next before its turn.
  tween::Wait(node, 0).OnComplete([&] { tween::Kill(node); });
  tween::Wait(node, 0).OnComplete(Note("killed by the one before"));
  tween::Move(pose, {}, 0).OnUpdate([&] { tween::Kill(pose, true); }).OnComplete(Note("killed by itself"));
  // The error is kept for TakeErrors and does not end the step, as the tween after this one still
  // has its callback run.
  tween::Wait(nullptr, 0).OnComplete([] { throw ArgumentError("oops"); });
  tween::Wait(nullptr, 0).OnComplete([&] {
    // The move loses its target when the node is destroyed below, so it must end without its
    // callback. The wait has no target to lose, and is first played in the next step.
    tween::Move(pose, {}, 0).OnComplete(Note("target destroyed"));
    tween::Wait(nullptr, 0).OnComplete(Note("next frame"));
    DestroyImmediate(node);
  });
  Step();
  EXPECT_THAT(calls, ElementsAre());
  Step();
  EXPECT_THAT(calls, ElementsAre("next frame"));
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(TweenTest, SequencesPlayInOrderAndLoop) {
  // A sequence of no length still has to run a callback placed at 0.
  tween::NewSequence().InsertCallback(0, Note("empty"));
  tween::NewSequence()
      .Append(tween::Move(pose, {2, 0, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("between"))
      .AppendInterval(1)
      .Append(tween::Move(pose, {2, 4, 0}, 1).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete(Note("done"));
  // One pass takes 1 + 1 + 1 = 3 s, so at 2.5 s the second move is half done, with y at 2.
  StepSeconds(2.5f);
  EXPECT_THAT(pose.position(), Near({2, 2, 0}));
  StepSeconds(1);
  // At 3.5 s the second pass is half a second in. The first move starts from the origin again, not
  // from where the first pass ended, so x is 1 and y is back at 0.
  EXPECT_THAT(pose.position(), Near({1, 0, 0}));
  StepSeconds(2.5f);
  EXPECT_THAT(calls, ElementsAre("empty", "between", "between", "done"));
  Step();
  EXPECT_EQ(State<Tweener>().count(), 0u);
}

TEST_F(TweenTest, RefusesASequenceThatWouldHoldItselfAndLetsGoOfItsTweensWhenItEnds) {
  // Each row puts the sequences in a ring, one into the next, and the last into the first closes it.
  const struct {
    const char* ring;
    int sequences;
    bool append;
  } cases[] = {{"itself", 1, false}, {"each other", 2, true}, {"through a third", 3, false}, {"appended", 3, true}};
  for (const auto& [ring, count, append] : cases) {
    std::vector<Sequence*> sequences;
    for (int i = 0; i < count; ++i) sequences.push_back(&tween::NewSequence().AppendInterval(1));
    for (int i = 0; i < count; ++i) {
      Sequence& holder = *sequences[i];
      // The remainder wraps the last one round to the first. With a count of 1 the holder and the
      // held are the same sequence.
      Sequence& held = *sequences[(i + 1) % count];
      const auto put = [&] { append ? holder.Append(held) : holder.Insert(0, held); };
      if (i + 1 < count) {
        put();
      } else {
        EXPECT_THROW(put(), ArgumentError) << ring;
      }
    }
    // Only the first is killed by hand. The others hang from it, so the count reaches zero only if
    // they go with it.
    sequences[0]->Kill(true);
    Step();
    EXPECT_EQ(State<Tweener>().count(), 0u) << ring;
  }
}

TEST_F(TweenTest, RefusesToNestSequencesDeeperThanPlayingCanGoAndPlaysAndKillsTheDeepest) {
  // Each row builds a chain of 60,000, as far as it is let, and plays the first or kills it with completion.
  const struct {
    const char* chain;
    bool downward;  ///< Each new one goes into the last, rather than holding it.
    bool kill;
  } cases[] = {{"downward, played", true, false}, {"downward, killed", true, true}, {"upward, played", false, false}};
  for (const auto& [chain, downward, kill] : cases) {
    calls.clear();
    std::vector<Sequence*> sequences{&tween::NewSequence().AppendInterval(0.1f).AppendCallback(Note("deepest"))};
    try {
      while (sequences.size() < 60'000) {
        Sequence& next = tween::NewSequence();
        downward ? sequences.back()->Append(next) : next.Append(*sequences.back());
        // Not reached when the nesting throws, so the refused sequence exists but is not in the
        // list.
        sequences.push_back(&next);
      }
    } catch (const ArgumentError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("at most 500 deep")) << chain;
    }
    // The first sequence and the 500 nested with it.
    EXPECT_EQ(sequences.size(), 501u) << chain;
    if (downward) sequences.back()->AppendInterval(0.1f).AppendCallback(Note("deepest"));
    Sequence& outermost = downward ? *sequences.front() : *sequences.back();
    outermost.OnComplete(Note("outermost"));
    kill ? outermost.Kill(true) : StepSeconds(0.5f);
    EXPECT_THAT(calls, ElementsAre("deepest", "outermost")) << chain;
    tween::Kill(nullptr);
    Step();
  }
}

TEST_F(TweenTest, TurnsEachWay) {
  using tween::RotateMode;
  // Half way from 10 towards 300: the shortest turn is -70, giving 10 - 35 = -25, which reads as
  // 335. Beyond360 takes the whole 290, giving 10 + 145 = 155. The Add modes turn by 300 from
  // where it is, giving 10 + 150 = 160.
  const std::pair<RotateMode, float> halfWay[] = {{RotateMode::Shortest, 335},
                                                  {RotateMode::Beyond360, 155},
                                                  {RotateMode::AddWorld, 160},
                                                  {RotateMode::AddLocal, 160}};
  for (const auto& [mode, yaw] : halfWay) {
    pose.SetEulerAngles({0, 10, 0});
    tween::Rotate(pose, {0, 300, 0}, 1, mode).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_THAT(pose.eulerAngles(), Near({0, yaw, 0}, 0.01f));
    tween::Kill(pose);
  }
  // Turning about Y alone ignores the 9 of height, so the pose ends up facing level along X.
  tween::LookAt(pose, {5, 9, 0}, 1, tween::kAxisY).Kill(true);
  EXPECT_THAT(pose.forward(), Near({1, 0, 0}));
}

TEST_F(TweenTest, PunchesShakesAndJumpsLeaveAndArrive) {
  const std::function<void()> kinds[] = {[&] {
                                           tween::Punch(tween::Position(pose), {0, 2, 0}, 1);
                                         },
                                         [&] {
                                           tween::Shake(tween::Position(pose), {3, 3, 3}, 1);
                                         },
                                         [&] { tween::Jump(tween::Position(pose), {}, 2, 2, 1); }};
  for (const auto& start : kinds) {
    start();
    float farthest = 0;
    // Step runs after each reading, so 30 steps, the whole second, have been played when the loop
    // ends and the position is back at the origin.
    for (int frame = 0; frame < 30; ++frame, Step()) farthest = std::max(farthest, pose.position().magnitude());
    EXPECT_GT(farthest, 1.9f);
    EXPECT_THAT(pose.position(), Near({}));
  }
}

TEST_F(TweenTest, AdditiveMovesCombine) {
  tween::Add(tween::LocalPosition(pose), {3, 0, 0}, 1);
  tween::Add(tween::LocalPosition(pose), {1, 2, 0}, 0.5f);
  StepSeconds(1);
  EXPECT_THAT(pose.position(), Near({4, 2, 0}));
}

TEST_F(TweenTest, FollowsAPathAtAnEvenPaceLookingAhead) {
  // The path is 1 + 3 = 4 long from the origin, and being speed based the 2 is units per second.
  // After a second it has gone 1 along Z and 1 along X.
  tween::FollowPath(pose, {{0, 0, 1}, {3, 0, 1}}, 2, {.lookAhead = 0.01f}).SetSpeedBased().SetEase(Ease::Linear);
  StepSeconds(1);
  EXPECT_THAT(pose.position(), Near({1, 0, 1}));
  EXPECT_THAT(pose.forward(), Near({1, 0, 0}));

  tween::Kill(pose);
  pose.SetPosition({1, 0, 0});
  // The current position is the fourth corner of the loop. Half a second is the middle of the
  // first of four equal curves, where Catmull-Rom gives (9 * 1 + 1) / 16 = 0.625 on both X and Z.
  tween::FollowPath(pose, {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, 4, {.type = tween::PathType::CatmullRom, .closed = true})
      .SetEase(Ease::Linear);
  StepSeconds(0.5f);
  EXPECT_THAT(pose.position(), Near({0.625f, 0, 0.625f}, 1e-3f));
  StepSeconds(3.5f);
  EXPECT_THAT(pose.position(), Near({1, 0, 0}));
}

TEST_F(TweenTest, TypesTextWithItsMarkupWhole) {
  std::string text;
  // Tags take no time, so four characters are typed and half the time shows two. The open tag is
  // closed early, a tag not yet reached is left out, and the three bytes of 鱼 come together.
  tween::TypeText(
      node, [&] { return text; }, [&](std::string typed) { text = typed; }, "a<b>鱼c</b><i>d</i>", 1)
      .SetEase(Ease::Linear);
  StepSeconds(0.5f);
  EXPECT_EQ(text, "a<b>鱼</b>");
  StepSeconds(0.5f);
  EXPECT_EQ(text, "a<b>鱼c</b><i>d</i>");
}

}  // namespace
}  // namespace engine
