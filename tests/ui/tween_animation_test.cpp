/*
 * Plays window animations frame by frame and checks where the targets end up and when the
 * callbacks run. The tests fill the component's record list, start an open, close or control play,
 * step the clock, and compare the logged times with sums of delays and durations. The log and its
 * clock are shared by the plays of one test, so tests that loop over cases clear the notes and
 * measure from a saved start. The last two turn to clip playback on a hidden node and to records
 * loaded from an asset.
 */
#include "ui/tween/tween_animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/bundle.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "shell/assets/asset_manager.h"
#include "support/shell_test.h"
#include "ui/tween/ui_animation.h"
#include "ui/tween/ui_animation_manager.h"
#include "ui/tween_fixture.h"

namespace UI::TweenAnim {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Record = TweenAnimation::Record;

class TweenAnimationTest : public TweenFixture {
 protected:
  TweenAnimation& anim = root->AddComponent<TweenAnimation>();

  /// A linear move by 100 to the right of where the element is.
  static Record Move(UiRect& target, float delay, float duration, WindowType type = WindowType::OpenWindow) {
    auto record = std::make_shared<TweenUIAnimationInfo>();
    record->animType = TweenAnimationType::Move;
    record->windowType = type;
    record->targetObject = target.node();
    record->targetMoveType = TargetMoveType::TargetByMove;
    // An offset under TargetByMove, not a destination: a play that finds its target at 50 ends at
    // 150, and playing twice from 0 ends at 200.
    record->endVect3 = {100, 0, 0};
    record->animaEase = 1;
    record->delay = delay;
    record->duration = duration;
    return record;
  }

  // Turns Move's record into a control one: 7 is the index the tests pass to
  // PlayControllWindowAnim, and `stage` sets its place in the order. Records with equal stages run
  // side by side, and a higher stage waits for the lower one.
  static Record Stage(UiRect& target, int stage, float duration) {
    Record record = Move(target, 0, duration, WindowType::ControllWindow);
    record->animIndex = 7;
    record->animSubIndex = stage;
    return record;
  }

  // The stage number is appended to the name, so stage 2 of "stage" is logged as "stage2". Open
  // records, which leave the number unset here, come out as "stage0".
  StageCallback NoteStage(std::string name) {
    return [this, name](WindowType, int, int sub) { notes.push_back({name + std::to_string(sub), now()}); };
  }

  /// A container "List" below `parent` with `count` items "Item_1" and on.
  UiRect& List(int count) {
    UiRect& list = Element("List");
    for (int i = 1; i <= count; ++i) {
      Node& item = CreateWidgetNode("Item_" + std::to_string(i), list.node());
      item.rect()->SetSizeDelta({10, 10});
    }
    return list;
  }

  Record ListRecord(UiRect& holder, ListAnimationMode mode, int showCount, bool ascending) {
    // An item's move takes 0.2 s, the record waits 0.1 s before its list, and 0.05 s separates the
    // items. The times expected in the list tests are sums of these three.
    Record record = Stage(holder, 1, 0.2f);
    record->isOpenListItem = true;
    record->itemPath = "List";
    record->listItemName = "Item";
    record->listShowCount = showCount;
    record->isMinToMax = ascending;
    record->delay = 0.1f;
    record->listDelayTime = 0.05f;
    record->listAnimationMode = mode;
    return record;
  }
};

TEST_F(TweenAnimationTest, TheOpenAnimationEndsWithItsLongestRecord) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  UiRect& c = Element("C");
  // A ends at 0.2 + 0.3 = 0.5 s, B at 0.5 s and C at 0.2 s, so the play completes at 0.5 s.
  // Counting the close record would push that to 9 s.
  anim.tweenAnimationInfos = {Move(a, 0.2f, 0.3f), Move(b, 0, 0.5f), Move(c, 0, 0.2f),
                              Move(c, 0, 9, WindowType::CloseWindow)};
  anim.PlayOpenWindowAnim(Note("done"), NoteStage("stage"), true);
  StepSeconds(0.3f);
  // Three of A's nine frames have run: 0.1 s of 0.3 s, a third of the way to 100.
  EXPECT_NEAR(a.anchoredPosition().x, 100.f / 3, 4);  // started at 0.2 s
  StepSeconds(0.3f);
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {0.5f}));
  EXPECT_THAT(TimesOf("stage0"), Pointwise(FloatNear(kTolerance), {0.2f, 0.5f, 0.5f}));
  EXPECT_EQ(a.anchoredPosition().x, 100);
  EXPECT_EQ(c.anchoredPosition().x, 100);  // the close record did not play
}

TEST_F(TweenAnimationTest, NothingToPlayCompletesAtOnce) {
  anim.PlayCloseWindowAnim(Note("done"), nullptr, true);
  // No frame is stepped before this check, so the callback has to run inside the call; a window
  // with no close records must not leave its caller waiting.
  EXPECT_THAT(TimesOf("done"), ElementsAre(0.f));
}

TEST_F(TweenAnimationTest, AnInactiveTargetTakesNoIndex) {
  UiRect& hidden = Element("Hidden");
  UiRect& shown = Element("Shown");
  hidden.node().SetActive(false);
  anim.tweenAnimationInfos = {Move(hidden, 0, 0.2f), Move(shown, 0, 0.2f)};
  anim.PlayOpenWindowAnim(nullptr, nullptr, true);
  // Keys count up from 1 over the records that play. Had the hidden one used up a key, Shown would
  // not be found under 1.
  ASSERT_EQ(anim.openWindowTweenDic.size(), 1u);
  EXPECT_EQ(anim.openWindowTweenDic.at(1).record->targetObject.get(), &shown.node());
}

TEST_F(TweenAnimationTest, AStageStartsWhenTheOneBeforeItEnds) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  UiRect& c = Element("C");
  // Stage 1 lasts as long as its longer record, 0.6 s, and stage 2 adds 0.5 s, so C and the play
  // end at 1.1 s. At 0.55 s A is done but B is not, so C must still stand at 0.
  anim.tweenAnimationInfos = {Stage(a, 1, 0.4f), Stage(b, 1, 0.6f), Stage(c, 2, 0.5f)};
  anim.PlayControllWindowAnim(7, Note("done"), NoteStage("stage"), true, std::nullopt, std::nullopt);
  StepSeconds(0.55f);
  EXPECT_EQ(c.anchoredPosition().x, 0);
  StepSeconds(0.6f);
  EXPECT_THAT(TimesOf("stage1"), Pointwise(FloatNear(kTolerance), {0.4f, 0.6f}));
  EXPECT_THAT(TimesOf("stage2"), Pointwise(FloatNear(kTolerance), {1.1f}));
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {1.1f}));

  EXPECT_THROW(anim.PlayControllWindowAnim(8, Note("never"), nullptr, true, std::nullopt, std::nullopt),
               KeyNotFoundError);
  Step();
  EXPECT_THAT(TimesOf("never"), ElementsAre());
}

TEST_F(TweenAnimationTest, ListItemsFollowEachOtherOrOverlap) {
  // One after another, an item takes its 0.05 s interval plus its 0.2 s move, so after the 0.1 s
  // delay the ends are 0.1 + 0.25 = 0.35, then 0.60 and 0.85. Together, the starts are 0.05 s
  // apart from 0.1 s on, so the ends are 0.30, 0.35 and 0.40, and the completion follows the last
  // by 0.1 s.
  const struct {
    ListAnimationMode mode;
    std::vector<float> itemEnds;
    float end;
  } cases[] = {{ListAnimationMode::PlayNextAtFinishLast, {0.35f, 0.60f, 0.85f}, 0.85f},
               {ListAnimationMode::PlayTogether, {0.30f, 0.35f, 0.40f}, 0.5f}};
  for (const auto& [mode, itemEnds, end] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    notes.clear();
    const float started = now();
    UiRect& holder = Element("Holder");
    List(5).node().SetParent(holder.node());
    anim.tweenAnimationInfos = {ListRecord(holder, mode, 3, true)};
    anim.PlayControllWindowAnim(7, Note("done"), NoteStage("item"), true, std::nullopt, std::nullopt);
    StepSeconds(1);
    std::vector<float> ends = TimesOf("item1");
    for (float& time : ends) time -= started;
    EXPECT_THAT(ends, Pointwise(FloatNear(kTolerance), itemEnds));
    EXPECT_NEAR(TimesOf("done").at(0) - started, end, kTolerance);
    Destroy(holder.node());
    Step();
  }
}

TEST_F(TweenAnimationTest, AListAnimatesAtMostItsShowCountInEitherOrder) {
  UiRect& holder = Element("Holder");
  UiRect& list = List(5);
  list.node().SetParent(holder.node());
  const auto moved = [&list] {
    std::vector<int> items;
    for (int i = 1; i <= 5; ++i) {
      if (list.node().FindChild("Item_" + std::to_string(i))->rect()->anchoredPosition().x > 0) items.push_back(i);
    }
    return items;
  };
  anim.tweenAnimationInfos = {ListRecord(holder, ListAnimationMode::PlayTogether, 10, true)};
  anim.PlayControllWindowAnim(7, nullptr, nullptr, true, std::nullopt, std::nullopt);
  StepSeconds(1);
  // The show count of 10 exceeds the container's five items, and an ascending play then leaves out
  // the last.
  EXPECT_THAT(moved(), ElementsAre(1, 2, 3, 4));

  anim.tweenAnimationInfos = {ListRecord(holder, ListAnimationMode::PlayTogether, 10, false)};
  anim.PlayControllWindowAnim(7, nullptr, nullptr, true, std::nullopt, std::nullopt);
  StepSeconds(1);
  // Moves are offsets, so positions count plays: Item_5 has moved for the first time and Item_1
  // for the second. Counting down therefore reaches both ends of this list.
  EXPECT_EQ(list.node().FindChild("Item_5")->rect()->anchoredPosition().x, 100);
  EXPECT_EQ(list.node().FindChild("Item_1")->rect()->anchoredPosition().x, 200);
}

TEST_F(TweenAnimationTest, StagesAndShowCountsAtTheEndsOfTheIntegersPlay) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  UiRect& holder = Element("Holder");
  List(5).node().SetParent(holder.node());
  const struct {
    // Stage numbers at the limits of int must not keep a play from ending. The two records of the
    // second case share a stage and run together, so it ends after 0.4 s, not 0.7 s.
    std::vector<Record> records;
    std::size_t stages;
    float end;
  } cases[] = {
      {{Stage(a, -2147483648, 0.3f)}, 1, 0.3f},
      // The second record takes the key after the first one's, which wraps round.
      {{Stage(a, 2147483647, 0.3f), Stage(b, 2147483647, 0.4f)}, 2, 0.4f},
      // Every item but the last, as for any count above the container's: they start 0.1, 0.15, 0.2 and 0.25 in.
      {{ListRecord(holder, ListAnimationMode::PlayTogether, 2147483647, true)}, 4, 0.55f},
  };
  for (const auto& [records, stages, end] : cases) {
    notes.clear();
    const float started = now();
    anim.tweenAnimationInfos = records;
    anim.PlayControllWindowAnim(7, Note("done"), NoteStage("stage"), true, std::nullopt, std::nullopt);
    StepSeconds(1);
    ASSERT_EQ(TimesOf("done").size(), 1u) << stages;
    EXPECT_NEAR(TimesOf("done")[0] - started, end, kTolerance) << stages;
    EXPECT_EQ(notes.size(), stages + 1) << stages;
  }
}

TEST_F(TweenAnimationTest, AShorterPlayLeavesTheObjectsOfEarlierPlaysAlone) {
  UiRect& a = Element("A");
  UiRect& b = Element("B");
  UiRect& c = Element("C");
  const auto from = [](Record record) {
    // With a fixed start and isInitStatus, a play puts its target at the start as soon as it is
    // called. If the shorter play touched B's old entry, B would leave 100 and the check below
    // would see it.
    record->targetMoveType = TargetMoveType::TargetByVector3;
    record->isInitStatus = true;
    return record;
  };
  anim.tweenAnimationInfos = {from(Move(a, 0, 0.2f)), from(Move(b, 0, 0.2f))};
  anim.PlayOpenWindowAnim(nullptr, nullptr, true);
  StepSeconds(0.3f);
  ASSERT_EQ(b.anchoredPosition().x, 100);

  anim.tweenAnimationInfos = {from(Move(c, 0, 0.2f))};
  anim.PlayOpenWindowAnim(nullptr, nullptr, true);
  Step();
  EXPECT_EQ(b.anchoredPosition().x, 100);
  // The second play has one record and so replaces the entry under key 1; B's finished tween keeps
  // key 2.
  EXPECT_EQ(anim.openWindowTweenDic.size(), 2u);  // the leftover stays, and can still be stopped
  anim.StopOpenWindowAnim(nullptr, true);
}

TEST_F(TweenAnimationTest, StoppingFreezesTheTweensButNotTheCompletion) {
  UiRect& a = Element("A");
  anim.tweenAnimationInfos = {Move(a, 0, 1)};
  anim.PlayOpenWindowAnim(Note("done"), NoteStage("stage"), true);
  StepSeconds(0.5f);
  // Stopping ends the tween and its stage callback, while the completion keeps the time set when
  // the play began: 1 s, with 0.5 s still to go here. Callers that stop a play must still expect
  // its callback.
  anim.StopOpenWindowAnim(nullptr, true);
  const float stoppedAt = a.anchoredPosition().x;
  StepSeconds(0.6f);
  EXPECT_EQ(a.anchoredPosition().x, stoppedAt);
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {1.f}));
  EXPECT_THAT(TimesOf("stage0"), ElementsAre());
}

TEST_F(TweenAnimationTest, AnotherControlPlayReplacesTheTweensUnderItsKeys) {
  UiRect& a = Element("A");
  anim.tweenAnimationInfos = {Stage(a, 1, 1)};
  anim.PlayControllWindowAnim(7, nullptr, NoteStage("first"), true, std::nullopt, std::nullopt);
  StepSeconds(0.5f);
  // Both plays give A's tween the same key, so the second stops the first half way, at 50. The
  // stopped tween never reports its stage, and the new one runs for its own full second.
  anim.PlayControllWindowAnim(7, nullptr, NoteStage("second"), true, std::nullopt, std::nullopt);
  StepSeconds(1.1f);
  EXPECT_THAT(TimesOf("first1"), ElementsAre());
  EXPECT_EQ(TimesOf("second1").size(), 1u);
  EXPECT_NEAR(a.anchoredPosition().x, 150, 1);  // the second move went on from 50
}

TEST_F(TweenAnimationTest, RecordKindsReachTheirComponents) {
  Node& panel = Show(R"({"name": "Panel", "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}],
      "children": [{"name": "Label", "rect": {"sizeDelta": [200, 40]}, "components": [{"type": "Text"}]}]})");
  Node& label = *panel.FindChild("Label");
  const auto record = [](Node& target, TweenAnimationType type) {
    auto r = std::make_shared<TweenUIAnimationInfo>();
    r->animType = type;
    r->targetObject = target;
    r->duration = 0.2f;
    // Makes the start values apply during the call, which is why size and text are checked before
    // the first step.
    r->isInitStatus = true;
    return r;
  };
  Record fade = record(panel, TweenAnimationType::Fade);
  // The layout gives the panel no CanvasGroup; the play has to add the one read further down.
  fade->targetType = TweenComponentType::AlphaGroup;
  fade->startAlphaValue = 0;
  fade->endAlphaValue = 0.5f;
  Record size = record(panel, TweenAnimationType::UIWidthHeight);
  size->startWandH = {10, 10};
  size->endWandH = {300, 60};
  Record typed = record(label, TweenAnimationType::Text);
  typed->startTextDesc = "...";
  typed->endTextDesc = "你好 world";
  Record tint = record(label, TweenAnimationType::Color);
  tint->targetType = TweenComponentType::Text;
  tint->targetEndColor = Color{1, 0, 0, 1};
  Record misfit = record(label, TweenAnimationType::Color);  // a text is no image: no tween, but its time
  misfit->targetType = TweenComponentType::Image;
  misfit->duration = 0.4f;
  anim.tweenAnimationInfos = {fade, size, typed, tint, misfit};
  anim.PlayOpenWindowAnim(Note("done"), nullptr, true);
  EXPECT_EQ(panel.rect()->sizeDelta(), (Vector2{10, 10}));
  EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "...");
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(panel.rect()->sizeDelta(), (Vector2{300, 60}));
  EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "你好 world");
  EXPECT_EQ(label.GetComponent<engine::Text>()->color(), (Color{1, 0, 0, 1}));
  StepSeconds(0.15f);
  EXPECT_THAT(TimesOf("done"), Pointwise(FloatNear(kTolerance), {0.4f}));
}

TEST_F(TweenAnimationTest, AMoveBetweenRectanglesEndsInTheAnchoringOfTheSecond) {
  UiRect& from = Element("From", {50, 20});
  UiRect& to = *Show(R"({"rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [10, 10]}})").rect();
  UiRect& moved = Element("Moved");
  Record record = Move(moved, 0, 0.2f);
  record->targetMoveType = TargetMoveType::TargetByTransform;
  record->fromTarget = from.node();
  record->toTarget = to.node();
  const MovePos pos = GetMovePos(*record);
  EXPECT_EQ(pos.start, (Vector3{50, 20, 0}));
  // The canvas is 400 by 300, so the top-left anchor lies at (-200, 150) from its middle.
  EXPECT_EQ(pos.end, (Vector3{250, -130, 0}));
}

TEST_F(TweenAnimationTest, ALegacyAnimationAskedForWhileHiddenPlaysWhenShown) {
  const auto clip =
      Bundle::FromFiles({{"slide.clip.json", R"({"nodes": {"Box": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}}})"}})
          ->Load<AnimationClip>("slide");
  Node& holder = Node::Create("Holder");
  Node& box = Node::Create("Box");
  box.SetParent(holder);
  ClipPlayer& player = holder.AddComponent<ClipPlayer>();
  player.clip = clip;
  player.playOnLoad = false;
  UI::UIAnimation& animation = holder.AddComponent<UI::UIAnimation>();
  EXPECT_FALSE(animation.isPlaying());

  holder.SetActive(false);
  // On an inactive node the request is remembered: isPlaying reports true although the box stays
  // at 0 until the node is shown.
  animation.Play();
  EXPECT_TRUE(animation.isPlaying());
  StepSeconds(0.5f);
  EXPECT_EQ(box.transform().localPosition().x, 0);
  holder.SetActive(true);
  StepSeconds(0.5f);
  EXPECT_GT(box.transform().localPosition().x, 3);

  animation.Stop();
  EXPECT_FALSE(animation.isPlaying());
  const float stoppedAt = box.transform().localPosition().x;
  StepSeconds(0.3f);
  EXPECT_EQ(box.transform().localPosition().x, stoppedAt);
}

class UIAnimationManagerTest : public testing_support::ShellTest {
 protected:
  UIAnimationManagerTest() {
    UIAnimationManager::Init();
    Step();
  }
};

TEST_F(UIAnimationManagerTest, PlaysTheRecordsOfAnAssetOnTheObjectsGiven) {
  AddAsset(Core::Asset::AssetType::Config_Scriptable, "TweenAnimation/pop",
           {{"Config_Scriptable/TweenAnimation/pop.data.json", R"({"type": "TweenAnimationData", "tweenDataList": [
              {"animType": "Scale", "duration": 0.2, "startVect3": [0, 0, 0], "endVect3": [2, 2, 2], "isInitStatus": true},
              {"animType": "Move", "targetMoveType": "TargetByVector3", "duration": 0.2, "endVect3": [30, 0, 0],
               "windowType": "CloseWindow", "isOpenListItem": true}]})"}});
  Node& canvas = Spawn(R"({"rect": {}, "components": [{"type": "Canvas"}]})");
  Node& a = CreateWidgetNode("A", canvas);
  Node& b = CreateWidgetNode("B", canvas);
  int done = 0;
  // Records and nodes pair up by position: the scale goes to A and the move to B. One completion
  // serves both.
  UIAnimationManager::Instance().PlayUITweenAnimation(
      "pop", std::vector<Ref<Node>>{a, b}, [&done] { ++done; }, nullptr, true);
  EXPECT_EQ(a.transform().localScale(), Vector3());
  StepSeconds(0.3f);
  EXPECT_EQ(a.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(b.rect()->anchoredPosition(), (Vector2{30, 0}));  // played as an open record, with no list
  EXPECT_EQ(done, 1);

  // One target for all; a missing asset plays nothing and runs no callback.
  UIAnimationManager::Instance().PlayUITweenAnimation(
      "missing", Ref<Node>(a), [&done] { ++done; }, nullptr, true);
  StepSeconds(0.3f);
  EXPECT_EQ(done, 1);
  const auto errors = TakeErrors();
  // A missing asset is reported through two logged errors, not through an exception or the
  // callback.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Asset is not Exist"));
  EXPECT_THAT(errors[1], testing::HasSubstr("读取配置失败！不存在该目录:"));
  EXPECT_THAT(errors[1], testing::HasSubstr("Assets/BundleResources/Config/Scriptable/TweenAnimation"));
}

}  // namespace
}  // namespace UI::TweenAnim
