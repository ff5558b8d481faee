/*
 * Plays window moves, scales and fades frame by frame and compares positions and callback times
 * with what the records imply. A queued record starts after the queued ones before it, while an
 * inserted one counts its delay from the start of the play. The tests fill the component's list
 * and call its open, close or control play; the last one builds records in Lua and puts them into
 * sequences itself.
 */
#include "ui/tween/tween_position.h"
#include "engine/core/convert.h"
#include "engine/core/errors.h"
#include "ui/tween/tween_tools.h"
#include "ui/tween_fixture.h"

namespace UI::TweenAnim {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Record = TweenPosition::Record;

class TweenPositionTest : public TweenFixture {
 protected:
  TweenPosition& anim = root->AddComponent<TweenPosition>();

  /// A linear move of the anchored position by 100 to the right of the element's origin.
  static Record Move(UiRect& target, float delay, float duration, bool queued) {
    auto record = std::make_shared<TweenPosInfo>();
    record->animatype = AnimationType::ToMove;
    record->targetObject = target;
    // The end value is an offset from the origin, which the first play stores in the record's
    // TargetInitVect3; replaying the same record starts there again.
    record->targetType = TweenTargetType::TargetByMove;
    record->IsAnchoredUsePosition = true;
    record->TargetEndVect3 = {100, 0, 0};
    record->AnimaEase = 1;
    record->Delay = delay;
    record->Duration = duration;
    record->IsQueue = queued;
    return record;
  }
};

TEST_F(TweenPositionTest, TheCompletionComesAtTheLaterOfTheQueuedAndInsertedEnds) {
  // Queued times add up, inserted ones run from the start, and the later end wins. In the first
  // case the queue ends at 0.2 + 0.3 + 0.1 + 0.4 = 1.0 s and the inserted record at 0.2 + 1.0 =
  // 1.2 s. The second compares 1.5 with 1.8 s, and the third is a plain sum, 0.5 + 0.8 = 1.3 s.
  const struct {
    std::vector<std::tuple<float, float, bool>> records;  // delay, duration, queued
    float end;
  } cases[] = {{{{0.2f, 0.3f, true}, {0.1f, 0.4f, true}, {0.2f, 1.0f, false}}, 1.2f},
               {{{0.5f, 1.0f, false}, {0.6f, 1.2f, false}}, 1.8f},
               {{{0.2f, 0.3f, true}, {0.3f, 0.5f, true}}, 1.3f}};
  for (const auto& [records, end] : cases) {
    notes.clear();
    anim.tweenPosInfos.clear();
    for (const auto& [delay, duration, queued] : records) {
      anim.tweenPosInfos.push_back(Move(Element("Box"), delay, duration, queued));
    }
    const float started = now();
    anim.PlayOpenWindowAnim(Note("done"), true);
    StepSeconds(end + 0.1f);
    ASSERT_EQ(TimesOf("done").size(), 1u);
    EXPECT_NEAR(TimesOf("done")[0] - started, end, kTolerance);
  }
}

TEST_F(TweenPositionTest, QueuedRecordsPlayOneAfterAnother) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  anim.tweenPosInfos = {Move(a, 0, 0.5f, true), Move(b, 0.2f, 0.5f, true)};
  anim.PlayOpenWindowAnim(nullptr, true);
  StepSeconds(0.6f);
  EXPECT_EQ(a.anchoredPosition().x, 100);
  EXPECT_EQ(b.anchoredPosition().x, 0);  // its delay runs after the first
  // B starts at 0.5 + 0.2 = 0.7 s, so at 0.95 s it has run half of its 0.5 s. A frame moves it by
  // nearly 7, hence the tolerance of 8.
  StepSeconds(0.35f);
  EXPECT_NEAR(b.anchoredPosition().x, 50, 8);
}

TEST_F(TweenPositionTest, AnInactiveTargetAddsNoTime) {
  UiRect& hidden = Element("Hidden");
  hidden.node().SetActive(false);
  anim.tweenPosInfos = {Move(hidden, 0, 2, true)};
  anim.PlayOpenWindowAnim(Note("done"), true);
  // Two frames are far less than the record's 2 s, so a completion by now shows that the hidden
  // record was skipped and not waited for.
  Step(2);
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {0.f}));
  EXPECT_EQ(hidden.anchoredPosition().x, 0);
}

TEST_F(TweenPositionTest, ARelativeMovePlaysFromTheOriginItFirstTook) {
  const struct { Vector2 at; } cases[] = {{{30, 10}}, {{0, 0}}};  // an origin of (0, 0) counts as taken too
  for (const auto& [at] : cases) {
    UiRect& box = Element("Box", at);
    anim.tweenPosInfos = {Move(box, 0, 0.2f, true)};
    anim.PlayOpenWindowAnim(nullptr, true);
    StepSeconds(0.3f);
    ASSERT_EQ(box.anchoredPosition(), (Vector2{at.x + 100, at.y}));
    // The same record again, so the origin it holds is used. One frame of a 0.2 s move covers
    // about 17, while a move that went on from its end would already be past 100.
    anim.PlayOpenWindowAnim(nullptr, true);
    Step();
    EXPECT_LT(box.anchoredPosition().x, at.x + 40);  // back near the origin, not on from where it stopped
    StepSeconds(0.3f);
    EXPECT_EQ(box.anchoredPosition(), (Vector2{at.x + 100, at.y}));
    EXPECT_EQ(anim.tweenPosInfos[0]->TargetInitVect3, (Vector3{at.x, at.y, 0}));
  }
}

TEST_F(TweenPositionTest, AControlAnimationPlaysTheFirstRecordOfEachStageInOrder) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  UiRect& c = Element("C");
  const auto stage = [this](UiRect& target, int sub) {
    Record record = Move(target, 0, 0.3f, true);
    record->windowType = WindowType::ControllWindow;
    record->AnimIndex = 4;
    record->AnimSubIndex = sub;
    return record;
  };
  // C comes first in the list but second in time, as stages run by number. A and B share stage 1,
  // and the earlier in the list is played, so B never moves and the total is 0.3 + 0.3 = 0.6 s.
  anim.tweenPosInfos = {stage(c, 2), stage(a, 1), stage(b, 1)};
  anim.PlayControllWindowAnim(4, Note("done"), true);
  StepSeconds(0.25f);
  EXPECT_GT(a.anchoredPosition().x, 50);
  EXPECT_EQ(c.anchoredPosition().x, 0);
  StepSeconds(0.45f);
  EXPECT_EQ(a.anchoredPosition().x, 100);
  EXPECT_EQ(c.anchoredPosition().x, 100);
  EXPECT_EQ(b.anchoredPosition().x, 0);
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {0.6f}));

  EXPECT_THROW(anim.PlayControllWindowAnim(5, Note("never"), true), KeyNotFoundError);
  Step();
  EXPECT_THAT(TimesOf("never"), ElementsAre());
}

TEST_F(TweenPositionTest, OpeningPausesTheCloseAnimation) {
  UiRect& box = Element("Box");
  Record closing = Move(box, 0, 1, true);
  closing->windowType = WindowType::CloseWindow;
  anim.tweenPosInfos = {closing};
  anim.PlayCloseWindowAnim(Note("closed"), true);
  StepSeconds(0.5f);
  // There is no open record to play, yet the call still pauses the running close sequence. A
  // paused sequence does not complete, so "closed" is never noted.
  anim.PlayOpenWindowAnim(nullptr, true);
  const float at = box.anchoredPosition().x;
  StepSeconds(1);
  EXPECT_EQ(box.anchoredPosition().x, at);
  EXPECT_THAT(TimesOf("closed"), ElementsAre());
}

TEST_F(TweenPositionTest, EveryTweenBeginsFromTheRecordsStartValue) {
  UiRect& box = Element("Box");
  auto scale = std::make_shared<TweenPosInfo>();
  scale->animatype = AnimationType::ToScale;
  scale->targetObject = box;
  scale->targetStartScale = {0.5f, 0.5f, 1};
  scale->targetEndScale = {2, 2, 1};
  scale->Duration = 0.2f;
  scale->Delay = 0.3f;
  // Copies the scale record, so the fade takes over its target, its 0.3 s delay and its 0.2 s
  // duration.
  auto fade = std::make_shared<TweenPosInfo>(*scale);
  fade->animatype = AnimationType::ToAllAlpha;
  fade->StartAlphaValue = 1;
  fade->EndAlphaValue = 0.25f;
  fade->IsInitStatus = true;
  anim.tweenPosInfos = {scale, fade};
  box.SetLocalScale({3, 3, 3});
  anim.PlayOpenWindowAnim(nullptr, true);
  EXPECT_EQ(box.localScale(), (Vector3{3, 3, 3}));  // not put there before it begins
  StepSeconds(0.6f);
  EXPECT_EQ(box.localScale(), (Vector3{2, 2, 1}));
  // Queued after the scale: both the scale and the fade start when their delays end.
  EXPECT_FLOAT_EQ(com::game::TweenTool::GroupAlphaOf(box.node()).get().x, 0.25f);
}

TEST_F(TweenPositionTest, AScriptBuildsAndPlaysAWindowsAnimationThroughItsSequences) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  // PlayMoveAnimForLua takes the running ends of the inserted and the queued records and returns
  // them updated; the script has to hand them on and place the final callback itself. A is queued
  // and ends at 0.1 + 0.4 = 0.5 s, B is inserted and ends at 0.2 + 0.6 = 0.8 s, so the callback
  // belongs at 0.8 s. `tp`, `move`, `started` and `done` are globals because later chunks use
  // them.
  const Value ends = Lua(R"(
    tp = Engine.Node.Find("Root"):GetComponent("TweenPosition")
    function move(name, delay, duration, queued)
      local record = TweenPosInfo.New()
      record.animatype = AnimationType.ToMove
      record.targetObject = Engine.Node.Find(name).transform
      record.targetType = TweenTargetType.TargetByMove
      record.IsAnchoredUsePosition = true
      record.TargetEndVect3 = Engine.Vector3(100, 0, 0)
      record.AnimaEase = 1
      record.Delay, record.Duration, record.IsQueue = delay, duration, queued
      return record
    end
    local seq = Engine.Sequence.New()
    local insert, append = tp:PlayMoveAnimForLua(move("A", 0.1, 0.4, true), 0, 0, seq)
    insert, append = tp:PlayMoveAnimForLua(move("B", 0.2, 0.6, false), insert, append, seq)
    seq:InsertCallback(math.max(insert, append), function() done = Engine.Time.frameCount end)
    seq:Play()
    started = Engine.Time.frameCount
    return string.format("%.2f %.2f", insert, append))");
  EXPECT_EQ(ends, Value("0.80 0.50"));
  StepSeconds(0.55f);
  EXPECT_EQ(a.anchoredPosition().x, 100);
  EXPECT_GT(b.anchoredPosition().x, 0);
  EXPECT_LT(b.anchoredPosition().x, 100);
  StepSeconds(0.4f);
  EXPECT_EQ(b.anchoredPosition().x, 100);
  EXPECT_NEAR(Cast<double>(Lua("return (done - started) / 30")), 0.8, kTolerance);

  // One set as the close sequence is paused by the next open play, which leaves its own where scripts can reach it.
  Lua(R"(closing = Engine.Sequence.New()
    tp:PlayMoveAnimForLua(move("A", 0, 1, true), 0, 0, closing)
    closing:Play()
    tp.closeWindowSeq = closing)");
  StepSeconds(0.5f);
  EXPECT_EQ(Lua("return tp.closeWindowSeq == closing"), Value(true));
  // No records are listed on the component, and the open play still makes a sequence of its own
  // and pauses the one the script had set.
  EXPECT_EQ(Lua("tp:PlayOpenWindowAnim() return tp.openWindowSeq ~= nil and tp.openWindowSeq ~= closing"), Value(true));
  const float at = a.anchoredPosition().x;
  EXPECT_GT(at, 100);
  StepSeconds(1);
  EXPECT_EQ(a.anchoredPosition().x, at);
  EXPECT_EQ(Lua("return closing.isPlaying"), Value(false));
}

}  // namespace
}  // namespace UI::TweenAnim
