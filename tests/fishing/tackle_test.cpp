/*
 * Drives the tackle parts through every ordered pair of statuses and checks that no pose turns
 * infinite or NaN. Each pair changes status in one of three ways: while paused, after Dispose and
 * Init, or directly. At the end the fish and the fight effects must be gone.
 */
#include "fishing/tackle_fixture.h"

namespace testing_support {
namespace {

using Fishing::BaseObject;

class TackleSweepTest : public TackleTest {
 protected:
  TackleSweepTest() {
    rod().SetRodAvatar("rod");
    floats().SetFloatAvatar("float");
    box().SetBoxAvatar("box");
    view().actionSuccess.N_CameraLandDuration = 0;
    for (BaseObject* part : Parts()) part->Init();
  }

  std::vector<BaseObject*> Parts() const { return {&rod(), &box(), &floats(), &line(), &fish()}; }

  void SetStatus(FISHING_STATUS status, int type) {
    for (BaseObject* part : Parts()) part->SetStatus(status, type);
  }

  // The world steps first and the parts update after it, as no one else calls UpdateStatus here.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Step();
      for (BaseObject* part : Parts()) part->UpdateStatus();
    }
  }

  /// Every bone of the rod and every node of the hooked fish.
  void ExpectFinitePoses() {
    std::vector<Ref<engine::Transform>> nodes(rod().boneList.begin(), rod().boneList.end());
    fish().node().ForEachInTree([&](Node& node) { nodes.emplace_back(&node.transform()); });
    for (const auto& node : nodes) {
      // A bone reference may be empty, and reading its position would then fail.
      if (!node) continue;
      EXPECT_TRUE(Finite(node->position()) && Finite(node->eulerAngles())) << node->node().Path();
    }
  }
};

TEST_F(TackleSweepTest, EveryStatusFollowsEveryOtherWithPausesAndRestarts) {
  const FISHING_STATUS all[] = {FISHING_STATUS::Idle, FISHING_STATUS::Cast,   FISHING_STATUS::Watch,
                                FISHING_STATUS::Hit,  FISHING_STATUS::Fight,  FISHING_STATUS::Success,
                                FISHING_STATUS::Show, FISHING_STATUS::Failure};
  fish().SetFishMoveDir({0.3f, 0, 1});
  fish().SetFishMovePos({0.5f, -2, 4});
  int round = 0;
  for (const FISHING_STATUS from : all) {
    // Includes each status following itself, which makes 64 rounds. As 8 and 3 share no factor,
    // every target status is reached by all three ways.
    for (const FISHING_STATUS to : all) {
      SetStatus(from, 6);
      fish().SetFish(2, round % 2, "101", 1, 0.4f, 0, 0, true, {}, {}, 1);
      line().AddLineFightFX(round, &Node::Create("Spark").AddComponent<Fishing::Line::LineFightFX>(), nullptr, 0.1f);
      Frames(2);
      switch (round++ % 3) {
        case 0:
          for (BaseObject* part : Parts()) part->Pause();
          // The change arrives between Pause and Resume, so paused parts must accept it too.
          SetStatus(to, 1);
          for (BaseObject* part : Parts()) part->Resume();
          break;
        case 1:
          for (BaseObject* part : Parts()) part->Dispose();
          for (BaseObject* part : Parts()) part->Init();
          // After Dispose only the rod gets its avatar again; the float and the box go on without
          // a new one.
          rod().SetRodAvatar("rod");
          SetStatus(to, 0);
          break;
        default: SetStatus(to, 2); break;
      }
      Frames(2);
      ExpectFinitePoses();
    }
  }
  // Idle and one more frame must be enough to empty both lists, with no Dispose.
  SetStatus(FISHING_STATUS::Idle, 0);
  Step();
  // Every fish that was loaded has left the registry with its slot.
  EXPECT_THAT(fish().fishList, testing::Each(testing::IsNull()));
  EXPECT_THAT(line().listFightFx, IsEmpty());
}

}  // namespace
}  // namespace testing_support
