/*
 * Checks the fish's state machine first with states that only log what is done to them, then with
 * the actual states moving fish in a tank. The machine tests stack, change or interrupt states,
 * step frames and compare the log and the queue, where entry 0 is the current state and the rest
 * wait. The later tests describe a fish by a JSON list of states, trigger inputs on its controller
 * and compare positions, speeds and animator values with worked numbers. Those numbers rely on a
 * default frame of 1/30 s.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "aquarium/fish/turning.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/states/follow_finger.h"
#include "aquarium/states/instant_turn.h"
#include "aquarium/states/spring.h"
#include "aquarium/states/swim.h"
#include "engine/render/camera.h"
#include "fish_fixture.h"

namespace testing_support {
namespace {

using Aquarium::Fish::State::AStateController;
using testing::ElementsAre;
using testing::IsEmpty;

/// A state that writes down what the machine does to it.
class Probe : public AState {
 public:
  // The fields script the answers: a false in enters refuses the state, a false in keepsRunning
  // ends it after that update. The log must be set before the machine touches the state, since
  // each call writes through the pointer.
  StateType type = StateType::Swim;
  bool enters = true;
  bool keepsRunning = true;
  std::function<void()> onUpdate;
  std::vector<std::string>* log = nullptr;

  StateType GetStateType() const override { return type; }
  bool OnEnter(const Aquarium::Fish::State::StateParams&) override { return Note("enter", enters); }
  bool OnMyUpdate() override {
    // The callback runs before the note, so when it changes the state, the exit and the new enter
    // are logged ahead of this update.
    if (onUpdate) onUpdate();
    return Note("update", keepsRunning);
  }
  void OnExit() override { Note("exit", true); }
  bool OnPause() override { return Note("pause", true); }
  bool OnResume() override { return Note("resume", true); }

 private:
  bool Note(const char* what, bool result) {
    log->push_back(std::string(what) + " " + Name);
    return result;
  }
};

class MachineTest : public FishTest {
 protected:
  MachineTest() {
    // Places 0 to 3 hold Swim, Idle, Spring and a second Swim, which is there for the lookup by
    // type. OnInit runs only once the list is full.
    for (const StateType type : {StateType::Swim, StateType::Idle, StateType::Spring, StateType::Swim}) {
      Probe& probe = fish.node().AddComponent<Probe>();
      probe.type = type;
      probe.log = &log;
      machine._States.emplace_back(probe);
    }
    machine.OnInit();
  }

  // Takes a place in the machine's list, not a state type. The cast holds because the fish is made
  // with an empty list and the fixture adds nothing but probes.
  Probe& probe(int index) { return static_cast<Probe&>(*machine.GetState(index)); }
  std::vector<StateType> Queue() {
    std::vector<StateType> types;
    for (int i = 0; i < machine.GetStateInfoStackCount(); ++i) types.push_back(machine.GetStateInfoAt(i)->StateType);
    return types;
  }
  // Leaves the log empty, so each expectation covers only what happened since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  AFish& fish = MakeFish("[]");
  AStateController& machine = fish.StateController();
  std::vector<std::string> log;
};

TEST_F(MachineTest, AStackedStateStartsAtOnceOnlyOnAnEmptyQueue) {
  machine.StackState(StateType::Swim);
  machine.StackState(StateType::Idle);
  EXPECT_THAT(TakeLog(), ElementsAre("enter Swim"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("update Swim"));
  probe(0).keepsRunning = false;
  Step();
  // The next state is entered in the frame in which the last one ends, and updated from the next.
  EXPECT_THAT(TakeLog(), ElementsAre("update Swim", "exit Swim", "enter Idle"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("update Idle"));
}

TEST_F(MachineTest, AChangeExitsTheCurrentStateAndDropsTheQueue) {
  machine.StackState(StateType::Swim);
  machine.StackState(StateType::Idle);
  machine.StackState(StateType::Idle);
  machine.ChangeState(StateType::Spring);
  EXPECT_THAT(TakeLog(), ElementsAre("enter Swim", "exit Swim", "enter Spring"));
  EXPECT_THAT(Queue(), ElementsAre(StateType::Spring));
}

TEST_F(MachineTest, ARefusedStateIsExitedUnupdatedInTheNextFrame) {
  probe(0).enters = false;
  machine.StackState(StateType::Swim);
  machine.StackState(StateType::Idle);
  // The refusal does not bring Idle forward within StackState; this frame removes Swim and enters
  // Idle, and no update is logged for either.
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("enter Swim", "exit Swim", "enter Idle"));
}

TEST_F(MachineTest, AStateThatChangesInItsOwnUpdateIsExitedOnce) {
  machine.StackState(StateType::Swim);
  // The old state also reports its end, after the callback has already left it. That late false
  // must neither exit Swim a second time nor end Idle, which gets its first update in the second
  // frame.
  probe(0).keepsRunning = false;
  probe(0).onUpdate = [this] { machine.ChangeState(StateType::Idle); };
  Step(2);
  EXPECT_THAT(TakeLog(), ElementsAre("enter Swim", "exit Swim", "enter Idle", "update Swim", "update Idle"));
  EXPECT_EQ(Current(fish), StateType::Idle);
}

TEST_F(MachineTest, TheFirstListedStateOfATypeServesIt) {
  EXPECT_EQ(machine.GetState(StateType::Swim).get(), &probe(0));
  EXPECT_EQ(machine.GetState(StateType::FastSwim), nullptr);
}

TEST_F(MachineTest, AFullQueueKeepsItsEntriesAndDropsTheSixth) {
  machine.StackState(StateType::Swim);
  // The running state counts too: Swim and four Idle entries fill the queue's five places, and the
  // sixth is refused with an error.
  for (int i = 0; i < 4; ++i) machine.StackState(StateType::Idle);
  machine.StackState(StateType::Spring);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("====================== 6")));
  EXPECT_THAT(Queue(),
              ElementsAre(StateType::Swim, StateType::Idle, StateType::Idle, StateType::Idle, StateType::Idle));
  // An interruption has no room either: the current state is neither paused nor replaced.
  TakeLog();
  machine.InterruptState(StateType::Spring);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(Current(fish), StateType::Swim);
}

TEST_F(MachineTest, RemovingAcrossTheWrapOfTheRingKeepsTheFirstEntry) {
  for (const StateType type : {StateType::None, StateType::None, StateType::None, StateType::Swim, StateType::Idle})
    machine.AddStateInfo(type, {});
  // Taking three entries off the front leaves Swim and Idle in slots 3 and 4, so the next two go
  // round to slots 0 and 1.
  for (int i = 0; i < 3; ++i) machine.RemoveStateInfoAt(0);
  machine.AddStateInfo(StateType::Spring, {});
  machine.AddStateInfo(StateType::FastSwim, {});  // in slots 3, 4, 0, 1
  // Removes Idle in slot 4; the entries in slots 0 and 1 have to close up across the wrap, while
  // Swim in slot 3 stays first.
  machine.RemoveStateInfoAt(1);
  EXPECT_THAT(Queue(), ElementsAre(StateType::Swim, StateType::Spring, StateType::FastSwim));
  machine.ClearStackExceptCurrent();
  EXPECT_THAT(Queue(), ElementsAre(StateType::Swim));
  EXPECT_FALSE(machine.GetStateInfoAt(0)->IsRunning);
}

TEST_F(MachineTest, ParamsStayWithTheirEntriesAsTheQueueShiftsAndAreLetGoWithThem) {
  using Aquarium::Fish::State::StateParam;
  std::vector<std::shared_ptr<StateParam>> params;
  for (int i = 0; i < 4; ++i) params.push_back(std::make_shared<StateParam>());
  for (int i = 1; i < 4; ++i) machine.AddStateInfo(StateType::Idle, {params[i]});
  machine.InsertStateInfoAt(0, StateType::Swim, {params[0]});
  machine.RemoveStateInfoAt(2);
  // Names each entry by the place of its param in the list above, or -1 when it does not carry
  // exactly one. After the insert the order is 0, 1, 2, 3, and removing place 2 leaves 0, 1, 3.
  const auto held = [&] {
    std::vector<long> counts;
    for (int i = 0; i < machine.GetStateInfoStackCount(); ++i) {
      const auto& entry = machine.GetStateInfoAt(i)->Params;
      counts.push_back(entry.size() == 1 ? std::ranges::find(params, entry.front()) - params.begin() : -1);
    }
    return counts;
  };
  EXPECT_THAT(held(), ElementsAre(0, 1, 3));
  // A use count of 1 means that only the test's own list still holds the param, so the removed
  // entry has let go of it.
  EXPECT_EQ(params[2].use_count(), 1);
  machine.RemoveStateInfoAt(0);
  EXPECT_THAT(held(), ElementsAre(1, 3));
  EXPECT_EQ(params[0].use_count(), 1);
}

TEST_F(MachineTest, ATurnsParamIsReusedOnlyOnceNobodyHoldsIt) {
  using Aquarium::Fish::State::InstantTurn;
  const auto target = [](const Aquarium::Fish::State::StateParams& params) {
    return static_cast<const InstantTurn::Param&>(*params.front()).TargetPos;
  };
  machine.AddStateInfo(StateType::InstantTurn, machine.TurnParams({1, 0, 0}));
  const auto* queued = machine.GetStateInfoAt(0)->Params.front().get();
  // The returned list dies at the end of this line, so only the address is kept for comparison.
  // The first param is still held by the queue, which forces a second object; writing into the
  // first would have turned the queued target into (2, 0, 0).
  const auto* next = machine.TurnParams({2, 0, 0}).front().get();
  EXPECT_NE(next, queued);
  EXPECT_EQ(target(machine.GetStateInfoAt(0)->Params), Vector3(1, 0, 0));
  machine.ClearStateInfoArrayStack();
  EXPECT_EQ(machine.TurnParams({3, 0, 0}).front().get(), next);
  EXPECT_EQ(target(machine.TurnParams({3, 0, 0})), Vector3(3, 0, 0));
}

TEST_F(MachineTest, AnInterruptionPausesTheCurrentStateAndResumesItAfter) {
  machine.StackState(StateType::Swim);
  machine.InterruptState(StateType::Spring);
  EXPECT_TRUE(probe(0).IsPaused);
  // Spring ends in its first update, and the paused Swim is resumed in that same frame, not
  // entered again. It gets no update in that frame.
  probe(2).keepsRunning = false;
  Step();
  EXPECT_THAT(TakeLog(),
              ElementsAre("enter Swim", "pause Swim", "enter Spring", "update Spring", "exit Spring", "resume Swim"));
  EXPECT_FALSE(probe(0).IsPaused);
}

TEST_F(MachineTest, AMissingStateIsReportedAndHoldsTheQueue) {
  machine.StackState(StateType::FollowPath);
  machine.StackState(StateType::Swim);
  // Three frames pass, yet the error comes once. The missing entry stays in front and Swim waits
  // behind it until ChangeState drops the queue.
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Missing state. StateType : FollowPath")));
  EXPECT_THAT(TakeLog(), IsEmpty());
  machine.ChangeState(StateType::Swim);
  EXPECT_THAT(TakeLog(), ElementsAre("enter Swim"));
}

// The wandering and interaction states, with numbers worked out from their formulas.

constexpr std::string_view kGates =
    R"("_AbleToSpringByFinger": true, "_AbleToSpringToByFinger": true, "_AbleToFollowFinger": true,
       "_AbleToBeLuredByFeed": true)";

// Builds one entry of a fish's state list. The fields are pasted in as raw text after a comma, so
// they must be a list of JSON members without outer braces or a comma at either end.
std::string StateJson(std::string_view type, std::string_view fields = "") {
  std::string json = R"({"type": "Aquarium.Fish.State.)" + std::string(type) + R"(")";
  if (!fields.empty()) json += ", " + std::string(fields);
  return json + "}";
}

TEST_F(FishTest, ACruiseWhoseDicePickItsOwnTypeGoesOnWithNewDraws) {
  AFish& fish =
      MakeFish("[" + StateJson("Idle", R"("_DurationRange": {"_Min": 1, "_Max": 1}, "_ChangeDirectionChance": 0,
                                              "_IdlePercentage": 100, "_SlowSwimPercentage": 0,
                                              "_FastSwimPercentage": 0, "_PhysicsSwimPercentage": 0)") +
                   "]",
               {0, 5, 0});
  fish.Info().SetTargetPos({0, 5, 8});
  auto& idle = static_cast<Aquarium::Fish::State::Swim&>(*fish.StateController().GetCurrState());
  // 31 frames of 1/30 s run just past the duration of 1 s. The Idle weight of 100 picks the same
  // type again, which shows as a restarted clock and a newly drawn speed rather than as a second
  // entry.
  Step(31);
  EXPECT_LT(idle._ElapsedTime, 0.5f);
  EXPECT_EQ(Current(fish), StateType::Idle);
  EXPECT_EQ(fish.StateController().GetStateInfoStackCount(), 1);
  EXPECT_EQ(fish.MoveController().GoalSpeed, idle._MoveSpeedRange.Current());
}

TEST_F(FishTest, AWideTurnAtTheEndOfACruiseTurnsOnTheSpotThenCruisesAgain) {
  AFish& fish = MakeFish("[" + StateJson("Swim", R"("_DurationRange": {"_Min": 0, "_Max": 0},
                                                     "_ChangeDirectionChance": 0)") +
                             "," + StateJson("InstantTurn") + "]",
                         {0, 5, 0});
  fish.Info().SetTargetPos({0, 5, -5});  // straight behind
  Step();
  ASSERT_EQ(Current(fish), StateType::InstantTurn);
  // The cruise ended in the first frame because its duration is 0. The target is 180 degrees off,
  // so the turn comes first and a Swim waits behind it as entry 1.
  EXPECT_EQ(fish.StateController().GetStateInfoAt(1)->StateType, StateType::Swim);
  EXPECT_EQ(AnimatorFloat(fish, "InstantTurnDirection"), -1);
  EXPECT_EQ(fish.Animator()->CurrentStateName(0), "InstantTurn");
  Step(30);
  // 360 degrees a second by slerp, until within a frame's turn of the heading; the turn lasts its second.
  EXPECT_NEAR(Yaw(fish), 180, 12);
  EXPECT_EQ(Current(fish), StateType::InstantTurn);
  Step();
  EXPECT_EQ(Current(fish), StateType::Swim);
}

TEST_F(FishTest, InstantTurnDirectionIsZeroAheadAndHalfAtARightAngle) {
  using Aquarium::Fish::InstantTurnDirection;
  using Aquarium::Fish::Look;
  // The value is the signed angle over 180: 90 degrees to the right gives 90 / 180 = 0.5, to the
  // left -0.5. Straight behind gives the -1 seen in the test above.
  EXPECT_EQ(InstantTurnDirection(Look({0, 0, 1}), Quaternion::Identity()), 0);
  EXPECT_NEAR(InstantTurnDirection(Look({1, 0, 0}), Quaternion::Identity()), 0.5f, 1e-5);
  EXPECT_NEAR(InstantTurnDirection(Look({-1, 0, 0}), Quaternion::Identity()), -0.5f, 1e-5);
}

TEST_F(FishTest, ATapDartsTheFishAlongItsHeadingThenItIdles) {
  AFish& fish =
      MakeFish("[" + StateJson("Swim", kGates) + "," + StateJson("Spring") + "," + StateJson("Idle") + "]", {0, 5, -8});
  fish.MoveController().GoalSpeed = 0;
  fish.MoveController().SetSpeed(0);
  fish.StateController().InputSpringByFinger({}, nullptr);
  ASSERT_EQ(Current(fish), StateType::Spring);
  auto& spring = static_cast<Aquarium::Fish::State::Spring&>(*fish.StateController().GetCurrState());
  const float start = spring._SpringStartSpeedRange.Current();
  EXPECT_GE(start, 10);
  EXPECT_LE(start, 12);
  const Vector3 from = fish.transform().localPosition();
  Step(3);
  // The state and the mover each draw toward the goal at 15 a second, so it loses 1 a frame.
  EXPECT_NEAR(fish.MoveController().GetSpeed(), start - 3, 1e-4);
  // Each frame moves by the speed left after its loss: (s - 1) + (s - 2) + (s - 3) = 3s - 6, over
  // 30. A start of 11 gives 27 / 30 = 0.9 along z.
  EXPECT_THAT(fish.transform().localPosition(), Near(from + Vector3{0, 0, (3 * start - 6) / 30}, 1e-4f));
  EXPECT_EQ(Yaw(fish), 0);
  EXPECT_EQ(fish.Animator()->CurrentStateName(0), "Spring");
  Step(60);
  EXPECT_EQ(Current(fish), StateType::Idle);
}

TEST_F(FishTest, ATapBesideTheFishTurnsItAwayAndAimsInsideTheSwimBox) {
  Spawn(R"({"name": "Eye", "position": [0, 5, -20], "components": [{"type": "Camera"}]})");
  const Ref<engine::Camera> camera = engine::Camera::All().front();
  AFish& fish = MakeFish("[" + StateJson("Swim", kGates) + "," + StateJson("SpringTo") + "," + StateJson("Idle") + "]",
                         {9, 5, 0});
  const Vector3 tap = camera->WorldToScreenPoint({5, 5, 0});
  // The tap is 4 to the left at the fish's own depth, so away from it means +x. From a heading of
  // +z that is a quarter turn to the right, 90 / 180 = 0.5 for the animator.
  fish.StateController().InputSpringToByFinger(tap, camera);
  ASSERT_EQ(Current(fish), StateType::SpringTo);
  // 5 further from the tap is x = 14, clamped to the right edge.
  EXPECT_THAT(fish.Info().TargetPos(), Near({10, 5, 0}, 1e-3f));
  EXPECT_NEAR(AnimatorFloat(fish, "InstantTurnDirection"), 0.5f, 1e-4);
  Step(16);
  EXPECT_NEAR(Yaw(fish), 90, 1e-2);
}

TEST_F(FishTest, FeedIsEatenOnContactOnlyByItsTargetFish) {
  const std::string states =
      "[" + StateJson("Swim", kGates) + "," + StateJson("EatFeed") + "," + StateJson("Idle") + "]";
  AFish& eater = MakeFish(states, {0, 5, 0}, R"({"type": "Aquarium.Fish.NormalMoveController"})", 3);
  AFish& other = MakeFish(states, {6, 5, 0}, R"({"type": "Aquarium.Fish.NormalMoveController"})", 4);
  auto makeFeed = [this](Vector3 at, int target) {
    Node& node = Spawn(R"({"name": "Feed", "components": [{"type": "Aquarium.Feed.NormalFeed"},
                          {"type": "RigidBody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.3}]})");
    // Parenting comes before placing, because the position is local to the fishes' node.
    node.SetParent(fishes().node());
    node.transform().SetLocalPosition(at);
    auto& feed = *node.GetComponent<Aquarium::Feed::AFeed>();
    feed.Init(tank.GetComponent<Aquarium::FishTank>(), 100, target);
    return Ref<Aquarium::Feed::AFeed>(feed);
  };
  const Ref<Aquarium::Feed::AFeed> mine = makeFeed({0, 5, 3}, 3);
  // Both feeds are meant for fish 3, so this one lies in front of a fish that can be lured but not
  // fed by it.
  const Ref<Aquarium::Feed::AFeed> notTheirs = makeFeed({6, 5, 3}, 3);
  Step();
  eater.StateController().InputBeLuredByFeed(mine);
  other.StateController().InputBeLuredByFeed(notTheirs);
  ASSERT_EQ(Current(eater), StateType::EatFeed);
  ASSERT_EQ(Current(other), StateType::EatFeed);
  ASSERT_TRUE(StepUntil([&] { return Current(eater) == StateType::Idle && Current(other) == StateType::Idle; }, 10));
  Step();
  EXPECT_FALSE(mine);
  EXPECT_TRUE(notTheirs);
  // Eating is triggered by contact, and leaving the state has to take its collision handler off
  // the fish again.
  EXPECT_FALSE(eater.HasCollisionStayHandlers());
}

class FollowTest : public FishTest {
 protected:
  // FollowFinger has to stay second: the gap test fetches it by index 1 and casts it. Idle and
  // PhysicsSwim are the states a release can lead to.
  std::string States(std::string_view follow = "") {
    return "[" + StateJson("Swim", kGates) + "," + StateJson("FollowFinger", follow) + "," + StateJson("Idle") + "," +
           StateJson("PhysicsSwim") + "]";
  }
  Vector3 Screen(Vector3 world) { return camera->WorldToScreenPoint(world); }

  Node& eye = Spawn(R"({"name": "Eye", "position": [0, 5, -20], "components": [{"type": "Camera"}]})");
  Ref<engine::Camera> camera = eye.GetComponent<engine::Camera>();
};

TEST_F(FollowTest, AHeldFingerSetsTheTargetAndAFasterGoalFartherAway) {
  AFish& fish = MakeFish(States(), {0, 5, 0});
  Step();
  fish.StateController().InputFollowFinger(Screen({3, 5, 0}), camera, 0);
  ASSERT_EQ(Current(fish), StateType::FollowFinger);
  fish.StateController().InputMouseButtonStay(Screen({3, 5, 0}), camera, 0);
  EXPECT_THAT(fish.Info().TargetPos(), Near({3, 5, 0}, 1e-3f));
  // 3 away: halfway through the distances 2 to 4, so halfway through the speeds 1 to 1.5.
  EXPECT_NEAR(fish.MoveController().GoalSpeed, 1.25f, 1e-4);
  Step(90);
  EXPECT_LT(engine::Distance(fish.transform().localPosition(), {3, 5, 0}), 1.5f);
}

TEST_F(FollowTest, FollowersPushApartByTheMeanOfTheirNeighboursAndThemselves) {
  // A speed range of 0 stops the fish from swimming, so the push is the only thing that moves
  // them. The gap is fixed at 2 and the fish start 0.5 apart.
  const std::string still = R"("_MoveSpeedRange": {"_Min": 0, "_Max": 0}, "_FishGapMinRange": {"_Min": 2, "_Max": 2})";
  AFish& a = MakeFish(States(still), {0, 5, 0});
  AFish& b = MakeFish(States(still), {0.5f, 5, 0});
  for (AFish* fish : {&a, &b}) {
    fish->StateController().InputFollowFinger(Screen({0, 5, 5}), camera, 0);
    fish->StateController().InputMouseButtonStay(Screen({0, 5, 5}), camera, 2);
  }
  Step();
  // 1.5 short of the gap, halved by a count that includes the fish itself, times dt.
  EXPECT_NEAR(a.transform().localPosition().x, -0.025f, 1e-5);
  // The second fish already sees the first one moved: (2 - 0.525) / 2 / 30.
  EXPECT_NEAR(b.transform().localPosition().x, 0.5f + 1.475f / 60, 1e-5);
}

TEST_F(FollowTest, TheGapFollowsTheTableByTheNumberOfFollowers) {
  AFish& fish = MakeFish(States(R"("_FishGapDatas": [
      {"_MaxCount": 2, "_FishGapMinRange": {"_Min": 1, "_Max": 1, "_Current": 1}},
      {"_MaxCount": 6, "_FishGapMinRange": {"_Min": 3, "_Max": 3, "_Current": 3}}])"));
  auto& follow = static_cast<Aquarium::Fish::State::FollowFinger&>(*fish.StateController().GetState(1));
  // Counts up to 2 take the first row's gap and those past 6 the last row's. In between the gap is
  // interpolated: 4 is halfway from 2 to 6, so halfway from 1 to 3, which is 2.
  const std::map<int, float> gaps = {{1, 1}, {2, 1}, {4, 2}, {9, 3}};
  for (const auto& [count, gap] : gaps) EXPECT_EQ(follow.GetFishGapMin(count), gap) << count;
  follow._FishGapDatas.clear();
  follow._FishGapMinRange.SetCurrent(1.7f);
  EXPECT_EQ(follow.GetFishGapMin(3), 1.7f);
}

TEST_F(FollowTest, ReleasingTheFingerEndsTheFollowingByItsWeights) {
  struct Case {
    std::string weights;
    StateType after;
  };
  const Case cases[] = {
      {R"("_PercentageIdleAtEnd": 0, "_PercentagePhysicsSwimAtEnd": 0)", StateType::FollowFinger},
      {R"("_PercentageIdleAtEnd": 100, "_PercentagePhysicsSwimAtEnd": 0)", StateType::Idle},
      {R"("_PercentageIdleAtEnd": 0, "_PercentagePhysicsSwimAtEnd": 100)", StateType::PhysicsSwim},
  };
  for (const Case& c : cases) {
    AFish& fish = MakeFish(States(c.weights), {0, 5, 0});
    fish.StateController().InputFollowFinger(Screen({3, 5, 0}), camera, 0);
    // The release itself must switch the state, since no frame runs in this test. With both
    // weights at 0 nothing is picked and the fish stays in FollowFinger.
    fish.StateController().InputMouseButtonUp(Screen({3, 5, 0}), camera);
    EXPECT_EQ(Current(fish), c.after) << c.weights;
  }
}

// Wandering fish of the sample's kind, left alone for minutes.
TEST_F(FishTest, WanderingFishStayWholeInsideTheTankAndKeepChanging) {
  // The fields that the cruising states share. Further fields are appended as text, so those
  // strings begin with their own comma.
  const std::string cruise = R"("_TargetPosDistanceRange": {"_Min": 4, "_Max": 6, "_Current": 5},
                                "_DurationRange": {"_Min": 1, "_Max": 3}, "_InstantTurnAngleThreshold": 100)";
  const std::string states = "[" + StateJson("Swim", cruise) + "," +
                             StateJson("Idle", cruise + R"(, "_MoveSpeedRange": {"_Min": 0.1, "_Max": 0.2})") + "," +
                             StateJson("SlowSwim", cruise) + "," +
                             StateJson("FastSwim", cruise + R"(, "_MoveSpeedRange": {"_Min": 1.5, "_Max": 2})") + "," +
                             StateJson("PhysicsSwim", R"("_ForceMute": false, "_DurationRange": {"_Min": 2, "_Max": 3},
                                  "_ForceCurve": [[0, 0.2], [0.25, 2], [1, 0]], "_TurnAngularSpeedWeightCurve": [[0, 1], [1, 1]])") +
                             "," + StateJson("InstantTurn") + "," + StateJson("None") + "]";
  for (const int seed : {3, 11}) {
    // Seeding inside the loop fixes the start positions and draws of each round, so that a failure
    // can be repeated from the seed in its message.
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    std::vector<AFish*> fish;
    for (int i = 0; i < 50; ++i) {
      fish.push_back(&MakeFish(
          states, {engine::Random::Range(-8.f, 8.f), engine::Random::Range(2.f, 8.f), engine::Random::Range(-8.f, 8.f)},
          R"({"type": "Aquarium.Fish.NormalMoveController"})", i));
    }
    // Ten minutes in coarse frames, looked at every half second: how long each fish has kept its state, and where
    // it is.
    std::vector<StateType> last(fish.size(), StateType::None);
    std::vector<int> unchanged(fish.size(), 0), longest(fish.size(), 0), outside(fish.size(), 0),
        strayed(fish.size(), 0);
    for (int look = 0; look < 1200; ++look) {
      // 7 frames of 1/14 s make 0.5 s, so 1200 looks make 600 s.
      Step(7, 1.f / 14);
      for (std::size_t i = 0; i < fish.size(); ++i) {
        const StateType now = Current(*fish[i]);
        // Compares looks and not frames: a state left and entered again between two looks counts
        // as kept.
        unchanged[i] = now == last[i] ? unchanged[i] + 1 : 0;
        longest[i] = std::max(longest[i], unchanged[i]);
        last[i] = now;
        const Vector3 p = fish[i]->transform().localPosition();
        const bool in = std::abs(p.x) <= 10.5f && std::abs(p.z) <= 10.5f && p.y >= -0.5f && p.y <= 10.5f;
        outside[i] = in ? 0 : outside[i] + 1;
        strayed[i] = std::max(strayed[i], outside[i]);
        const Quaternion q = fish[i]->transform().localRotation();
        // One NaN in any term makes the sum NaN, so a single check covers all seven numbers.
        ASSERT_FALSE(std::isnan(p.x + p.y + p.z + q.x + q.y + q.z + q.w)) << seed << " " << i;
      }
    }
    for (std::size_t i = 0; i < fish.size(); ++i) {
      // A fish may overshoot the bound for a moment, never for long; no state holds it for a minute.
      EXPECT_LT(strayed[i], 20) << seed << " " << i;
      // Counted in looks of 0.5 s: 120 make a minute, and the 20 above make 10 s.
      EXPECT_LT(longest[i], 120) << seed << " " << i;
    }
    for (AFish* one : fish) {
      // The round's fish leave the tank and their nodes are destroyed, with a frame after it to
      // carry that out, so that the next seed starts without them.
      fishes().RemoveFish(*one);
      one->Destroy();
    }
    Step();
  }
}

}  // namespace
}  // namespace testing_support
