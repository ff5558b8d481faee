/*
 * Runs the real fish templates with their own states and avatars in the sample's aquarium over
 * many frames. The tests add fish through the tank's or the basket's front manager, let them
 * behave, and read state and position back through AquariumManager. The main camera is switched
 * off in each test, after the front manager has set up its mode. Errors logged on the way count as
 * failures in the two tank tests.
 */
#include <map>
#include <set>

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/fronts/fish_basket_manager.h"
#include "tank_fixture.h"

namespace {

using namespace testing_support;
using Core::Asset::AssetType;
using engine::Quaternion;

/// The sample's aquarium with its own three fish templates, wearing the sample's fish avatars.
class FishTemplatesTest : public AquariumTest {
 protected:
  FishTemplatesTest() {
    const auto& original = *Load(AssetType::Fishing, "AquariumManager").Get<engine::Template>();
    // The base constructor has just put its plain templates here, so the originals are taken from
    // the loaded asset again.
    manager()._FishFactory->_FishPrefabs = original.root().GetComponent<Aquarium::FishFactory>()->_FishPrefabs;
  }
};

TEST_F(FishTemplatesTest, TankFishWanderThroughTheirStatesAndDartFromATap) {
  tankora().InitTankora();
  manager().MainCamera()->SetEnabled(false);  // the behaviour is what counts here, not the picture
  // The avatar ids run through 102, 103 and 101 for i = 1, 2 and 3, and then repeat, so each
  // avatar is worn by two fish.
  for (int i = 1; i <= 6; ++i) tankora().AddFish(i, 100 + (i % 3) + 1, 1, "", 1);
  std::map<int, std::set<StateType>> seen;
  for (int second = 0; second < 40; ++second) {
    Step(30);
    // The state is sampled once per 30 frames, so a shorter one may go unseen; 40 samples must
    // still show at least three different states per fish.
    for (int i = 1; i <= 6; ++i) seen[i].insert(manager().GetFish(i)->StateController().GetCurrState()->GetStateType());
  }
  const auto& bound = *manager().FishTank()->FishTankBound();
  for (int i = 1; i <= 6; ++i) {
    EXPECT_GE(seen[i].size(), 3u) << i;
    const Vector3 p = manager().GetFish(i)->BodyController().GetLocalPosition();
    // The body may swing past the sides a little, hence one unit of slack.
    EXPECT_GT(p.x, bound.GetLeft() - 1) << i;
    EXPECT_LT(p.x, bound.GetRight() + 1) << i;
  }
  AFish& fish = *manager().GetFish(1);
  fish.StateController().InputSpringByFinger({}, nullptr);
  EXPECT_EQ(fish.StateController().GetCurrState()->GetStateType(), StateType::Spring);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FishTemplatesTest, AFishMayBeRemovedOrTheTankDisposedWhenItsFeedIsEaten) {
  // The feed has no gravity, so it does not sink away from the fish at whose position it is
  // dropped.
  AddTemplate(AssetType::Avatar_Prefab, "900", R"({"components": [{"type": "RigidBody", "useGravity": false},
      {"type": "SphereCollider", "radius": 0.1}, {"type": "Aquarium.Feed.NormalFeed"}]})");
  // The callback first removes the fish that is eating, then in the second round disposes the
  // whole tank. Both pull objects away while the code that called back is still running.
  for (const bool dispose : {false, true}) {
    tankora().InitTankora();
    manager().MainCamera()->SetEnabled(false);
    tankora().AddFish(1, 101, 1, "", 1);
    std::vector<int> eaters;
    tankora().AddFeed(1, 900, tankora().GetFishPosition(1), 30, [&](int eater) {
      eaters.push_back(eater);
      if (dispose) {
        tankora().DisposeTankora();
      } else {
        tankora().RemoveFish(eater);
      }
    });
    ASSERT_TRUE(StepUntil([&] { return !eaters.empty(); }, 5)) << dispose;
    // Further frames give a second callback, or a late use of the removed fish, the chance to
    // show.
    Step(3);
    EXPECT_THAT(eaters, ElementsAre(1)) << dispose;
    EXPECT_FALSE(manager().GetFish(1)) << dispose;
    EXPECT_THAT(TakeErrors(), IsEmpty()) << dispose;
    tankora().DisposeTankora();
  }
}

TEST_F(FishTemplatesTest, BasketFishLieStill) {
  FishBasketManager::Init();
  auto& basket = FishBasketManager::Instance();
  basket.InitFishBasket();
  manager().MainCamera()->SetEnabled(false);
  basket.AddFish(1, 101, 1, 1);
  AFish& fish = *manager().GetFish(1);
  const Vector3 laid = fish.transform().localPosition();
  const Quaternion heading = fish.transform().localRotation();
  Step(90);
  EXPECT_EQ(fish.StateController().GetCurrState()->GetStateType(), StateType::None);
  EXPECT_THAT(fish.transform().localPosition(), Near(laid));
  EXPECT_EQ(fish.transform().localRotation(), heading);
}

}  // namespace
