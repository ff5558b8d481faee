/*
 * Checks the fishing view through its manager: what a change of status does to clocks, time scale,
 * sounds, poses and effects, and what scripts and the scene see of it. A test usually fills a
 * record of root(), sets a status by number and lets time pass in quarter seconds. The numbers run
 * Idle 0, Cast 1, Watch 2, Hit 3, Fight 4, Success 5, Show 6 and Failure 7; the second argument
 * picks a variant within the status. One view lives through a whole test, so cases in a loop stop
 * sounds or set the status anew before the next case.
 */
#include <cmath>

#include "characters/character_manager.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "fishing/view/fishing_fx.h"
#include "fishing_test.h"
#include "scene/world_cameras.h"

namespace testing_support {
namespace {

using testing::ElementsAre;

class FishingViewTest : public FishingTest {
 protected:
  FishingViewTest() { OpenView(); }
};

// Each change moves the current status into lastStatus and sets statusTick to 0. That holds for a
// repeated status as well, so after Watch is set twice the last status is Watch and no longer
// Cast.
TEST_F(FishingViewTest, AStatusChangeRemembersTheLastStatusAndRestartsItsClock) {
  manager().SetStatus(1, 0);
  Quarters(2);
  EXPECT_EQ(root().fishingStatus, FISHING_STATUS::Cast);
  EXPECT_EQ(root().lastStatus, FISHING_STATUS::Idle);
  EXPECT_FLOAT_EQ(root().statusTick, 0.5f);

  manager().SetStatus(2, 0);
  EXPECT_EQ(root().lastStatus, FISHING_STATUS::Cast);
  EXPECT_FLOAT_EQ(root().statusTick, 0);
  manager().SetStatus(2, 0);  // the same status again is a change too
  EXPECT_EQ(root().lastStatus, FISHING_STATUS::Watch);
}

TEST_F(FishingViewTest, AnUnknownStatusIsStoredResetsTimeAndIsLogged) {
  // Slow motion is entered first so that the unknown status has something to undo. The number 8
  // has no action of its own, but it still goes through what changes have in common: it is stored,
  // Success becomes the last status and the time scale returns to 1.
  manager().SetStatus(5, 1);
  Quarters(3);  // past the landing's slow motion
  ASSERT_FLOAT_EQ(engine::Time().timeScale(), 0.25f);

  manager().SetStatus(8, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Invalid Fishing State !"));
  EXPECT_EQ(static_cast<int>(root().fishingStatus), 8);
  EXPECT_EQ(root().lastStatus, FISHING_STATUS::Success);
  EXPECT_FLOAT_EQ(engine::Time().timeScale(), 1);
}

TEST_F(FishingViewTest, StatusDurationsComeFromTheRecordOfTheStatusAsked) {
  root().actionIdle.duration = 1;
  root().actionCast.duration = 2;
  root().actionShow.duration = 7;
  root().actionFailure.duration = 8;
  manager().SetStatus(4, 0);
  // The answer depends on the status asked for, not on the current one, which is Fight here. Watch
  // has been given no duration, and 8 and -1 have no record, so all three answer 0.
  const std::pair<int, float> cases[] = {{0, 1}, {1, 2}, {2, 0}, {6, 7}, {7, 8}, {8, 0}, {-1, 0}};
  for (const auto& [status, duration] : cases) {
    EXPECT_FLOAT_EQ(manager().GetFishingStatusDuration(status), duration) << status;
  }
}

/// The cast steps come at their record time times castTime / castAniTime * castSpeedFactor.
TEST_F(FishingViewTest, CastStepsAreStretchedByTheCastTimeFactor) {
  root().actionCast.PerfectCastSFX = Clip("cast_perfect");
  root().actionCast.sprayFXSound = Clip("splash");
  struct Case {
    float castTime, speedFactor, factor;
    int resultFrame, sprayFrame;  // quarters after the cast: record times 0.5 s and 1 s
  };
  // The second case has a factor of 1.5: the result step at 0.5 s moves to 0.75 s, which is 3
  // quarters, and the spray at 1 s moves to 1.5 s, which is 6. In the third case the speed factor
  // of 2 doubles both times, to 4 and 8 quarters.
  const Case cases[] = {{1, 1, 1, 2, 4}, {1.5f, 1, 1.5f, 3, 6}, {1, 2, 2, 4, 8}, {0.5f, 1, 0.5f, 1, 2}};
  for (const Case& c : cases) {
    manager().SetStatus(0, 0);
    manager().SetCastTime(c.castTime);
    manager().SetCastSpeedFactor(c.speedFactor);
    manager().SetStatus(1, 0);
    EXPECT_FLOAT_EQ(root().castTimeFactor, c.factor);
    for (int frame = 1; frame <= c.sprayFrame; ++frame) {
      Quarters(1);
      EXPECT_EQ(Source("Result").isPlaying(), frame >= c.resultFrame) << c.factor << " at " << frame;
      EXPECT_EQ(Source("Spray").isPlaying(), frame >= c.sprayFrame) << c.factor << " at " << frame;
    }
    // A sound left playing would make the next case see its step as fired from the first frame on.
    Source("Result").Stop();
    Source("Spray").Stop();
  }
}

TEST_F(FishingViewTest, CastTypeZeroIsThePerfectCastAndUnknownTypesPlayNothing) {
  const std::pair<int, const char*> cases[] = {{0, "Perfect"}, {1, "Good"}, {2, "Normal"}, {3, nullptr}, {-1, nullptr}};
  for (const auto& [type, clip] : cases) {
    for (const char* kind : {"Perfect", "Good", "Normal"}) {
      auto& cast = root().actionCast;
      auto& slot = kind == std::string("Perfect") ? cast.PerfectCastSFX
                   : kind == std::string("Good")  ? cast.GoodCastSFX
                                                  : cast.NormalCastSFX;
      // For a known type one slot holds a clip and the other two hold none, so a playing source
      // shows that the type reads its own slot.
      slot = clip && kind == std::string(clip) ? Clip("cast_perfect") : nullptr;
    }
    manager().SetStatus(1, type);
    Quarters(2);
    EXPECT_EQ(Source("Result").isPlaying(), clip != nullptr) << type;
    Source("Result").Stop();
  }
}

TEST_F(FishingViewTest, ASecondCastStartsItsStepsAfreshAndLeavingCastCancelsThem) {
  root().actionCast.sprayFXSound = Clip("splash");
  manager().SetStatus(1, 0);
  Quarters(3);
  // The first cast is 0.75 s old here and its spray was due one quarter later. Silence for three
  // more quarters shows that the old step is gone, and the sound on the fourth belongs to the
  // second cast.
  manager().SetStatus(1, 0);
  Quarters(3);
  EXPECT_FALSE(Source("Spray").isPlaying());
  Quarters(1);
  EXPECT_TRUE(Source("Spray").isPlaying());
  Source("Spray").Stop();

  manager().SetStatus(1, 0);
  Quarters(3);
  // The spray was one quarter away when the status left Cast. Four quarters go well past that
  // time, so silence means the step was cancelled and not merely late.
  manager().SetStatus(2, 0);
  Quarters(4);
  EXPECT_FALSE(Source("Spray").isPlaying());
}

TEST_F(FishingViewTest, ACastTimeOfZeroFiresTheCastStepsAtOnce) {
  root().actionCast.sprayFXSound = Clip("splash");
  // With a factor of 0 each record time becomes 0, so even the spray, normally at 1 s, is due by
  // the next frame.
  manager().SetCastTime(0);
  manager().SetStatus(1, 0);
  EXPECT_FLOAT_EQ(root().castTimeFactor, 0);
  Quarters(1);
  EXPECT_TRUE(Source("Spray").isPlaying());
}

TEST_F(FishingViewTest, ACinematicLandingSlowsTimeUntilTheNextStatus) {
  manager().SetStatus(5, 3);
  EXPECT_EQ(root().SuccessType, 3);
  // The slow motion is a timed step of the landing: it is not there after 0.25 s and has begun by
  // 0.5 s. Setting the next status puts the scale back to 1, but SuccessType stays, so the show
  // can still tell which landing came before it.
  Quarters(1);
  EXPECT_FLOAT_EQ(engine::Time().timeScale(), 1);
  Quarters(1);
  EXPECT_FLOAT_EQ(engine::Time().timeScale(), 0.25f);
  manager().SetStatus(6, 0);
  EXPECT_FLOAT_EQ(engine::Time().timeScale(), 1);
  EXPECT_EQ(root().SuccessType, 3);

  manager().SetStatus(5, 0);  // the plain landing has no slow motion
  Quarters(4);
  EXPECT_FLOAT_EQ(engine::Time().timeScale(), 1);
}

TEST_F(FishingViewTest, AFailurePlaysTheSoundOfItsTypeWhenTheListHasOne) {
  root().actionFailure.FailureSFXList = {nullptr, Clip("line_break")};
  // The type is an index into the list. Entry 0 is null, entry 1 has a clip, and 2 and -1 lie
  // outside the list, so only type 1 may sound.
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  for (const auto& [type, plays] : cases) {
    manager().SetStatus(7, type);
    EXPECT_EQ(Source("Failure").isPlaying(), plays) << type;
    Source("Failure").Stop();
  }
}

TEST_F(FishingViewTest, WhilePausedTheClockAndTheStepsStandStill) {
  root().actionCast.sprayFXSound = Clip("splash");
  manager().SetStatus(1, 0);
  Quarters(2);
  // The pause comes 0.5 s into the cast and lasts a full second. Without it the spray would have
  // come after two of these quarters.
  manager().PauseFishing();
  Quarters(4);
  EXPECT_FLOAT_EQ(root().statusTick, 0.5f);
  EXPECT_FALSE(Source("Spray").isPlaying());

  manager().SetStatus(1, 0);  // still runs its action, whose steps wait too
  EXPECT_EQ(root().lastStatus, FISHING_STATUS::Cast);
  // The cast set during the pause began its steps anew, so the spray needs the whole second from
  // here: silent after 3 quarters, playing after 4. A statusTick of 1 shows that no paused time
  // was counted.
  manager().ResumeFishing();
  Quarters(3);
  EXPECT_FALSE(Source("Spray").isPlaying());
  Quarters(1);
  EXPECT_TRUE(Source("Spray").isPlaying());
  EXPECT_FLOAT_EQ(root().statusTick, 1);
}

TEST_F(FishingViewTest, IdleStraightensTheContentPivot) {
  // The pivot may still be turned from a cast, and Idle has to bring it back to zero angles.
  root()._Root->SetLocalEulerAngles({0, 40, 0});
  manager().SetStatus(0, 0);
  EXPECT_THAT(root()._Root->localEulerAngles(), Near({0, 0, 0}));
}

TEST_F(FishingViewTest, InitialisingAgainRestoresTheCastDefaults) {
  // The cast time goes back to the record's castAniTime, so 1.6 replaces the 3 set below. Speed
  // factor, position and camera distance return to fixed defaults, whereas aniType keeps the value
  // it was given.
  root().actionCast.castAniTime = 1.6f;
  manager().SetCastTime(3);
  manager().SetCastSpeedFactor(2);
  manager().SetCastPosition({1, 0, 12});
  manager().SetCastCameraDistance(2);
  manager().SetAniType(1);
  manager().InitFishing();
  EXPECT_FLOAT_EQ(root().castTime, 1.6f);
  EXPECT_FLOAT_EQ(root().castSpeedFactor, 1);
  EXPECT_THAT(root().castPosition, Near({0, 0, 5}));
  EXPECT_FLOAT_EQ(root().castCameraDistance, 0.88f);
  EXPECT_EQ(root().aniType, 1);
  EXPECT_EQ(root().fishingStatus, FISHING_STATUS::Idle);
}

TEST_F(FishingViewTest, DisposeHidesTheViewAndCancelsItsSteps) {
  root().actionCast.sprayFXSound = Clip("splash");
  manager().SetStatus(1, 0);
  manager().DisposeFishing();
  EXPECT_FALSE(root().node().activeSelf());
  EXPECT_FALSE(root().isActive());
  // The timed steps are tweens bound to the view's transform. One left behind would still fire on
  // a view that has been put away.
  EXPECT_FALSE(engine::tween::IsTweening(root().transform()));
  manager().InitFishing();
  EXPECT_TRUE(root().node().activeSelf());
  EXPECT_TRUE(root().isActive());
}

TEST_F(FishingViewTest, AnEffectRemovesItselfOnceItsLifetimeHasPassed) {
  const auto effect = LoadTemplate(R"({"name": "Splash"})");
  const Ref<engine::Transform> parent = root()._Root;
  // Of the four calls, two add a child to the pivot: the first, and the last with its lifetime of
  // 0. The call without a parent adds nothing under the pivot, and the call without a template
  // creates nothing.
  manager().PlayFX(effect, parent, 0.5f, {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
  manager().PlayFX(effect, nullptr, 0.5f, {}, {}, {1, 1, 1});
  manager().PlayFX(nullptr, parent, 0.5f, {}, {}, {1, 1, 1});
  manager().PlayFX(effect, parent, 0, {}, {}, {1, 1, 1});
  ASSERT_EQ(parent->childCount(), 2);
  const Ref<engine::Transform> splash = parent->GetChild(0);
  EXPECT_THAT(splash->localPosition(), Near({1, 2, 3}));
  EXPECT_THAT(splash->localScale(), Near({2, 2, 2}));
  Quarters(1);
  EXPECT_EQ(parent->childCount(), 1);  // a lifetime of 0 lasts one frame
  Quarters(1);
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

TEST_F(FishingTest, BeforeItsFirstInitTheViewsCastTimeIsTheCastAnimationsLength) {
  std::string json = ViewJson();
  // The replaced text is 16 characters long. If the JSON did not contain it, find would return
  // npos and replace would throw, so the test cannot go on with an unchanged record.
  json.replace(json.find(R"("castAniTime": 1)"), 16, R"("castAniTime": 1.6)");
  AddTemplate(AssetType::Fishing, "Fishing", json);
  FishingManager::Init();
  // InitFishing is deliberately not called: the cast time must already come from the record once
  // InitBasic has run, because a script can read it at that point.
  manager().InitBasic();
  EXPECT_FLOAT_EQ(static_cast<float>(Lua("return FishingManager.Instance.fishingObject.castTime").number()), 1.6f);
}

/// The sample's own view, with every part.
class FishingSampleViewTest : public FishingTest {
 protected:
  // InitBasic has to come before InitFishing. Setting Idle at the end gives each test the same
  // start, with the parts at status 0.
  FishingSampleViewTest() {
    Core::CharacterX::CharacterManager::Init();
    FishingManager::Init();
    manager().InitBasic();
    manager().InitFishing();
    manager().SetStatus(0, 0);
  }

  // The node that statuses pose, as opposed to the node that carries the camera itself.
  engine::Transform& CameraPivot() const { return *root().cameraX->root; }
};

TEST_F(FishingSampleViewTest, EachStatusPosesTheCameraAndTheRodFromItsRecordAndPassesItOn) {
  struct Case {
    int status;
    Vector3 camera, rod;
  };
  const auto& view = root();
  // The expected poses are read from the view's own records, so the test holds whatever numbers
  // the sample uses.
  const Case cases[] = {
      {0, view.actionIdle.cameraPosition, view.actionIdle.rodPosition},
      {3, view.actionHit.cameraPosition, view.actionHit.rodPosition},
      {7, view.actionFailure.cameraPosition, view.actionFailure.rodPosition},
  };
  for (const Case& c : cases) {
    manager().SetStatus(c.status, 0);
    EXPECT_THAT(CameraPivot().localPosition(), Near(c.camera)) << c.status;
    EXPECT_THAT(view.rod->root->localPosition(), Near(c.rod)) << c.status;
    for (const Ref<Fishing::BaseObject>& part : view.StatusParts()) {
      // The buff and skill controls are among the status parts but are not handed the status, so
      // they stay at 0 while the others follow.
      const bool passedOn = part != Ref<Fishing::BaseObject>(view._BuffCtrl) && part != view._SkillCtrl;
      EXPECT_EQ(static_cast<int>(part->fishingStatus), passedOn ? c.status : 0) << part->name();
    }
  }
  // Hit came just before Failure in the cases, so the parts keep a last status of their own in
  // step with the view.
  EXPECT_EQ(view.fish->lastStatus, FISHING_STATUS::Hit);
}

TEST_F(FishingSampleViewTest, ACastPlacesTheFishAtTheCastDistanceAndTurnsTowardTheAim) {
  manager().SetCastPosition({0, 0, 7});
  const engine::Transform& arrow = *root()._CastCtrl->TransArrow();
  // In its parent's axes the arrow now points 30 degrees aside, so a point 7 along it lies 3.5 to
  // the side and about 6.06 ahead. The fish and the float are still placed straight ahead at (0,
  // 0, 7), and the pivot's turn brings the view round to the aim.
  root()._CastCtrl->TransArrow()->SetLocalEulerAngles({0, 30, 0});
  manager().SetStatus(1, 0);
  // The aim's point at the cast distance, as it was when the cast began.
  const Vector3 aim = arrow.position() + arrow.forward() * 7;
  EXPECT_THAT(root().floats->transform().localPosition(), Near({0, 0, 7}));
  EXPECT_THAT(root().fish->root->localPosition(), Near({0, 0, 7}));
  EXPECT_THAT(root().fish->fishMoveDir, Near({0, 0, 1}));
  // The turn takes cameraDuration2, and the extra 0.1 s makes sure that it has ended before the
  // angle is measured.
  StepSeconds(root().actionCast.cameraDuration2 + 0.1f);
  const engine::Transform& pivot = *root()._Root;
  EXPECT_LT(engine::Angle(pivot.forward(), (aim - pivot.position()).normalized()), 0.5f);
  manager().SetStatus(0, 0);
  EXPECT_THAT(root()._Root->localEulerAngles(), Near({0, 0, 0}));
}

TEST_F(FishingSampleViewTest, ShowStopsAPlainLandingWhereTheRecordSaysTheFishEnds) {
  manager().SetStatus(5, 0);
  Quarters(1);  // the landing move is under way
  // Show comes 0.25 s into the landing move, yet fish and camera must stand at the end poses of
  // the success record. The two quarters after it would reveal a leftover of the move still
  // pulling them away.
  manager().SetStatus(6, 0);
  Quarters(2);
  EXPECT_THAT(root().fish->root->localPosition(), Near(root().actionSuccess.N_FishLandEndPosition));
  EXPECT_THAT(root().fish->root->localEulerAngles(), Near({0, 0, 0}));
  EXPECT_THAT(CameraPivot().localEulerAngles(), Near(root().actionSuccess.N_CameraLandEndEulerAngles));
}

TEST_F(FishingSampleViewTest, APlainLandingStartsTheRockWhenTheMoveEnds) {
  auto& success = root().actionSuccess;
  // The speed is the angle over the time, 25 / 0.5 = 50 degrees a second, and a time of 0 must
  // give 0 instead of a division by it.
  const std::pair<float, float> cases[] = {{0.5f, 50}, {0, 0}};  // a rock of no length does not swing
  for (const auto& [time, speed] : cases) {
    success.N_FishRockAngular = 25;
    success.N_FishRockTime = time;
    manager().SetStatus(5, 0);
    // No rock may run while the fish is still moving. In the second case this also shows that a
    // new landing clears the angle left by the one before.
    EXPECT_EQ(root().fish->fishRockAngleMax, 0);
    StepSeconds(success.N_FishLandDuration + 0.1f);
    EXPECT_GT(root().fish->fishRockAngleMax, 0);  // each swing of the rock shrinks it
    EXPECT_LE(root().fish->fishRockAngleMax, 25);
    EXPECT_FLOAT_EQ(root().fish->fishRockTime, time);
    EXPECT_FLOAT_EQ(root().fish->fishRockSpeed, speed);
  }
}

TEST_F(FishingSampleViewTest, TheFightsRingsAndMarkersAndItsSplashesAreThere) {
  Fishing::Fish::FishObject& fish = *root().fish;
  manager().SetStatus(3, 0);
  fish.SetFishAIRangeFXEnable(true, 6, 4, 0.5f);
  fish.SetFishLandRangeFXEnable(true, 2);
  fish.SetFishAIFXEnable(true);
  fish.SetJoystickFXEnable(true);
  // The checks below reach through these references, so a missing one has to end the test here.
  ASSERT_TRUE(fish.fxFishAIRange && fish.fxFishLandRange && fish.fxFishAI && fish.fxJoystick);
  ASSERT_TRUE(fish.rendererFishAIRange && fish.rendererFishAI && fish.rendererJoystick);
  // The range of 6 becomes the ring's scale along x and z, with its height kept at 1. The next
  // argument, 4, arrives in the material as the visible distance checked below.
  EXPECT_THAT(fish.fxFishAIRange->transform().localScale(), Near({6, 1, 6}));

  // The ring shows around the fish wherever the fight takes it.
  manager().SetStatus(4, 0);
  fish.fishMovePos = {2, 0, 6};
  // One update both moves the fish to fishMovePos and writes its world position into the ring's
  // material, so the two have to agree within the same frame.
  root().UpdateStatus();
  const engine::Vector4 at = fish.rendererFishAIRange->material()->GetVector("_FishPos");
  EXPECT_THAT(Vector3(at.x, at.y, at.z), Near(fish.root->position()));
  EXPECT_FLOAT_EQ(fish.rendererFishAIRange->material()->GetFloat("_VisibleDistance"), 4);

  // The fish's death splashes at the anchor, and the landing splashes where the fish leaves the water.
  const int before = fish.root->childCount();
  fish.SetFightHP(0);
  EXPECT_EQ(fish.root->childCount(), before + 1);
  // This splash hangs on the parent of the fish's root, not on the root as the one before, so it
  // does not travel with the landing fish.
  const int landing = fish.root->parent()->childCount();
  manager().SetStatus(5, 0);
  EXPECT_EQ(fish.root->parent()->childCount(), landing + 1);
}

TEST_F(FishingSampleViewTest, EveryStatusAfterEveryStatusKeepsThePosesFinite) {
  // A rod and a fish are loaded first, so that the statuses have real bones and a model to pose.
  root().rod->SetRodAvatar("rod");
  root().fish->SetFish(1, 0, "101", 0.6f, 0.3f, 2, 0, true, {}, {}, 1);
  int change = 0;
  for (int from = 0; from < 8; ++from) {
    for (int to = 0; to < 8; ++to) {
      // The counter mixes the variants into the 64 pairs. Going from 6 to 7 is change 55: variant
      // 55 % 3 = 1, paused between the two statuses since 55 % 5 is 0, and followed by a restart
      // since 55 % 11 is 0.
      manager().SetStatus(from, change % 3);
      Quarters(1);
      if (change % 5 == 0) manager().PauseFishing();
      manager().SetStatus(to, change % 3);
      Quarters(1);
      manager().ResumeFishing();
      if (change % 11 == 0) {
        manager().DisposeFishing();
        manager().InitFishing();
      }
      ++change;
    }
  }
  // World poses include those of the nodes above, so one value that is not finite shows up here
  // wherever in the tree it arose.
  root().node().ForEachInTree([](Node& node) {
    const engine::Transform& pose = node.transform();
    for (const float value : {pose.position().x, pose.position().y, pose.position().z, pose.rotation().x,
                              pose.rotation().y, pose.rotation().z, pose.rotation().w}) {
      ASSERT_TRUE(std::isfinite(value)) << node.name;
    }
  });
}

/// Scripts may set the rod's and the fish's lists and records to anything: what they set leaves a part without its
/// bones or its fish, and neither the call nor the frames after it read or write past a list.
TEST_F(FishingSampleViewTest, WhatScriptsSetOnTheRodAndTheFishKeepsEveryCallWithinItsLists) {
  // This text goes in front of each case's script, so its locals are visible there. empty() loads
  // the rod first and then clears two lists, which leaves 22 bones beside no origins and no
  // angles: lists() then gives "22 0 0".
  const std::string parts = R"(
    local m = FishingManager.Instance
    local rod = m.fishingObject:GetComponentInChildren("Fishing.Rod.RodObject")
    local line = m.fishingObject:GetComponentInChildren("Fishing.Line.LineObject")
    local fish = m.fishingObject:GetComponentInChildren("Fishing.Fish.FishObject")
    local function lists()
      return #rod.boneList .. " " .. #rod.boneOriginPositionList .. " " .. #rod.boneRotateAngleList
    end
    local function empty() m:SetRodAvatar("rod") rod.boneOriginPositionList = {} rod.boneRotateAngleList = {} end
    local function loaded()
      local none = Engine.Vector3(0, 0, 0)
      return fish:AddFish(0, "101", 1, Engine.Node.New("slot").transform, nil, 0.2, 0, 0, false, none, none, 1,
                          false, "Idle")
    end
  )";
  // The result tells which calls record the lists again. A bend keeps "22 0 0", while a strike
  // resets the bones first and ends at "22 22 22". With one bone added, "23 22 22" shows that a
  // fight copes with lists of unequal length without filling them up.
  struct Case {
    const char* why;
    const char* lua;
    const char* result;
  } cases[] = {
      {"a rod of its own without its blender",
       "local own = Engine.Node.New('x'):AddComponent('Fishing.Rod.RodObject') own.rodBlender = nil "
       "own:SetRodBlendFactor(0.5) return tostring(own.rodBlender)",
       "nil"},
      {"the view's rod without its blender",
       "rod.rodBlender = nil m:SetRodBlendFactor(0.5) m:SetRodAvatar('rod') return lists() .. ' ' .. #line.boneList",
       "22 22 22 25"},
      {"a bone reset after the lists were emptied, which records them again",
       "empty() rod:ResetBoneRotateInfo() return lists()", "22 22 22"},
      {"a bend with emptied lists", "empty() rod:BoneRotate() return lists()", "22 0 0"},
      {"a quiver with emptied lists", "empty() rod:BoneVibrate() return lists()", "22 0 0"},
      {"a handle turn with emptied lists", "empty() rod:HandleRotate() return lists()", "22 0 0"},
      {"a strike with emptied lists, which resets the bones first", "empty() m:SetStatus(3, 0) return lists()",
       "22 22 22"},
      {"a fight with emptied lists", "empty() m:SetStatus(4, 0) return lists()", "22 0 0"},
      {"a fight with a list of one",
       "m:SetRodAvatar('rod') rod.boneRotateAngleList = {Engine.Vector3(0, 0, 0)} "
       "m:SetStatus(4, 0) return lists()",
       "22 22 1"},
      {"a fight with a bone more than the lists",
       "m:SetRodAvatar('rod') local bones = rod.boneList bones[#bones + 1] = bones[1] rod.boneList = bones "
       "m:SetStatus(4, 0) return lists()",
       "23 22 22"},
      {"a landing of a fish whose slot lies far below the first",
       "m:SetStatus(5, 0) local f = loaded() "
       "f.index = -100000000 fish:UpdateFish(f, true, 'Fly') "
       "return tostring(f.parent.localPosition.y)",
       "0"},
      {"effect tints on renderers that have no material",
       "fish.rendererFishAI = Engine.Node.New('a'):AddComponent('Engine.MeshRenderer') "
       "fish.rendererJoystick = Engine.Node.New('j'):AddComponent('Engine.MeshRenderer') "
       "fish.rendererFishAIRange = Engine.Node.New('r'):AddComponent('Engine.MeshRenderer') "
       "fish:SetFishAIFXColor(Engine.Color()) fish:SetJoystickFXColor(Engine.Color()) fish:UpdateAI() "
       "return 'tinted'",
       "tinted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Lua(parts + c.lua).text(), c.result);
    // The frames after the call work on whatever the script left behind, so they have to run
    // before the errors are checked.
    Quarters(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(FishingSampleViewTest, ACallbackMayDisposeAndRestartTheView) {
  // The callback tears down and restarts the view from inside one of that view's own animations.
  // The status was Watch before, so ending in Idle also proves that the callback ran.
  Lua(R"(
    local m = FishingManager.Instance
    m:SetStatus(1, 0)
    m:SetStatus(2, 0)
    Extend.LuaExtendForFish.PlayFloatsAnimation(4, 3, 0.25, 2, 0, function(key)
      m:DisposeFishing()
      m:InitFishing()
      m:SetStatus(0, key)
    end))");
  Quarters(4);
  EXPECT_TRUE(root().isActive());
  EXPECT_EQ(root().fishingStatus, FISHING_STATUS::Idle);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(FishingSampleViewTest, TheSceneSeesTheViewsCameraCastAndUseAsTheyAre) {
  Fishing::CastCtrl& cast = *root()._CastCtrl;
  cast.SetCastRange(6, 8, 3, 0);
  cast.transform().SetEulerAngles({0, 30, 0});
  cast._RangeCurr->transform().SetLocalEulerAngles({0, 40, 0});  // The ring looks another way than the control.
  EXPECT_EQ(scene::FishingCamera(), root().cameraX->cam);
  EXPECT_TRUE(scene::IsFishingViewShown());
  EXPECT_TRUE(scene::IsFishingViewInUse());
  const std::optional<engine::Ray> range = scene::CastRange();
  // The origin and the direction come from different nodes: the ring gives the start, 6 along its
  // own forward, and the cast control gives the direction. The ring was turned apart from the
  // control so that mixing up the two would be noticed.
  ASSERT_TRUE(range);
  const engine::Transform& ring = cast._RangeCurr->transform();
  ASSERT_THAT(ring.forward(), testing::Not(Near(cast.transform().forward())));
  EXPECT_THAT(range->origin, Near(ring.position() + ring.forward() * 6)) << "on the ring, straight ahead";
  EXPECT_THAT(range->direction, Near(cast.transform().forward())) << "the way the cast control faces";

  // Being shown depends on the node being active, being in use on the time between InitFishing and
  // DisposeFishing.
  root().node().SetActive(false);  // Hidden, but still in use until it is disposed.
  EXPECT_FALSE(scene::IsFishingViewShown());
  EXPECT_TRUE(scene::IsFishingViewInUse());
  root().node().SetActive(true);

  manager().DisposeFishing();
  EXPECT_FALSE(scene::IsFishingViewShown());
  EXPECT_FALSE(scene::IsFishingViewInUse());
  EXPECT_EQ(scene::FishingCamera(), root().cameraX->cam);  // loaded, though not in use
}

}  // namespace
}  // namespace testing_support
