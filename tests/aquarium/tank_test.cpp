/*
 * Checks the aquarium from its small parts upwards: weighted draws, ranges and tank bounds, then
 * the fish list, the ownership of fish nodes and the switching of modes. The first tests need no
 * aquarium and bring their own world. The others use the fixture's cloned aquarium, and those that
 * read the tank's bound set a mode first, because the mode supplies it. Random results are drawn
 * many times and held against limits, and a Step stands before checks on destroyed nodes, since
 * destruction waits for the frame.
 */
#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/input/aquarium_input_controller.h"
#include "aquarium/tank/my_range.h"
#include "aquarium/tank/percentage.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"
#include "tank_fixture.h"

namespace {

using namespace testing_support;
using Aquarium::FishTankBound;
using Aquarium::MyIntRange;
using Aquarium::MyRange;
using Aquarium::Percentage;

class TankTest : public AquariumTest {};

// Init empties the table that the static calls share, so weights of an earlier draw do not count.
// The result is the position of a weight in the list, or -1 when the weights add up to nothing.
int Pick(std::initializer_list<float> weights) {
  Percentage::Init();
  for (const float weight : weights) Percentage::AddPercentage(weight);
  return Percentage::GetRandomIndex();
}

TEST(Percentage, PicksOnlyWeightedOptions) {
  // No fixture stands behind this test, so it makes the world that the engine's state belongs to.
  const engine::World world;
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_EQ(Pick({0, 30}), 1);
    EXPECT_EQ(Pick({0, 0}), -1);
    EXPECT_EQ(Pick({}), -1);
    // The middle weight of 0 must not be hit even though it lies between two equal halves.
    EXPECT_THAT(Pick({50, 0, 50}), testing::AnyOf(0, 2));
  }
}

TEST(Percentage, DropsWeightsBeyondItsTable) {
  const engine::World world;
  Percentage::Init();
  // The zeros fill the table, so the 1000 finds no place. Had it been stored, it would be the one
  // weight that counts and the draw would give its index instead of -1.
  for (int i = 0; i < Percentage::kCapacity; ++i) Percentage::AddPercentage(0);
  Percentage::AddPercentage(1000);
  EXPECT_EQ(Percentage::GetRandomIndex(), -1);
}

TEST(MyRange, DrawsBetweenItsEndsInEitherOrder) {
  const engine::World world;
  // The ends are kept as given: the current value starts at the first one, 3, and the length is 1
  // - 3 = -2. Drawn values still lie between 1 and 3.
  MyRange reversed(3, 1);
  EXPECT_EQ(reversed.Current(), 3);
  EXPECT_EQ(reversed.GetLength(), -2);
  MyIntRange whole(2, 4);
  for (int draw = 0; draw < 100; ++draw) {
    const float value = reversed.SetCurrentRandom();
    EXPECT_EQ(reversed.Current(), value);
    EXPECT_TRUE(value >= 1 && value <= 3) << value;
    // A whole-number range leaves out its upper end, so 2 to 4 gives 2 or 3.
    EXPECT_THAT(whole.SetCurrentRandom(), testing::AnyOf(2, 3));
  }
  // Equal ends still give their value, although the upper end is otherwise left out.
  EXPECT_EQ(MyIntRange(5, 5).GetRandom(), 5);
  EXPECT_EQ(MyRange::Zero().Max(), 0);
}

TEST_F(TankTest, BoundReadsItsBoundariesAsTheyMove) {
  FishTankBound& bound = *manager().AquariumClusterMode()->FishTankBound();
  // Margins narrow the tank from both sides: -4 + 1 = -3 on the left and 4 - 1 = 3 on the right.
  // The boundaries are moved after the bound was fetched, so the getters have to read them when
  // called.
  bound._LeftMargin = bound._RightMargin = 1;
  bound._Left->SetLocalPosition({-4, 0, 0});
  bound._Right->SetLocalPosition({4, 0, 0});
  bound._Bottom->SetLocalPosition({0, 1, 0});
  bound._Top->SetLocalPosition({0, 3, 0});
  bound._Back->SetLocalPosition({0, 0, -2});
  bound._Forward->SetLocalPosition({0, 0, 2});
  EXPECT_EQ(bound.GetLeft(), -3);
  EXPECT_EQ(bound.GetRight(), 3);
  EXPECT_THAT(bound.GetCenter(), Near({0, 2, 0}));
  EXPECT_TRUE(bound.IsInBound({3, 3, 2}));  // every limit is inside
  EXPECT_FALSE(bound.IsInBound({3.01f, 2, 0}));
  EXPECT_FALSE(bound.IsInBound({0, 0.99f, 0}));
}

TEST_F(TankTest, MarginsThatCrossStillGiveAPlaceBetweenThem) {
  manager().SetAquariumMode(AquariumModeType::Cluster, nullptr);
  FishTankBound& bound = *manager().FishTank()->FishTankBound();
  // The left limit becomes -4 + 5 = 1 and the right one 4 - 5 = -1, so they change places. A
  // position must still lie between the two, from -1 to 1.
  bound._LeftMargin = bound._RightMargin = 5;
  bound._Left->SetLocalPosition({-4, 0, 0});
  bound._Right->SetLocalPosition({4, 0, 0});
  AFish& fish = AddFish(1);
  for (int draw = 0; draw < 30; ++draw) {
    const float x = fishes().GetFishRandomPos(fish, bound).x;
    EXPECT_TRUE(x >= -1 && x <= 1) << x;
  }
}

TEST_F(TankTest, FloatingFishKeepToTheirBandAboveTheBottom) {
  manager().SetAquariumMode(AquariumModeType::Cluster, nullptr);
  FishTankBound& bound = *manager().FishTank()->FishTankBound();
  bound._Bottom->SetLocalPosition({0, 2, 0});
  // The top is far away, so that the floating band and not the tank's height sets the upper limit.
  bound._Top->SetLocalPosition({0, 100, 0});
  AFish& fish = AddFish(1);
  fish.AIController()._NeedFloatingHeightRange = true;
  fish.AIController()._FloatingHeightRange = MyRange(1, 2);
  for (int draw = 0; draw < 50; ++draw) {
    const float y = fishes().GetFishRandomPos(fish, bound).y;
    EXPECT_TRUE(y >= 3.5f && y <= 6) << y;  // from 2 + 1 + 0.5 to that + 2 + 0.5
  }
}

TEST_F(TankTest, SnapshotIsSharedUntilTheListChanges) {
  EXPECT_THAT(*fishes().GetFishies(), IsEmpty());
  EXPECT_FALSE(manager().GetFish(1));
  AFish& first = AddFish(1);
  const auto before = fishes().GetFishies();
  EXPECT_EQ(fishes().GetFishies(), before);
  // The second fish takes an id that is already in use. The lookup then gives the later one, and
  // the first is found again once the later one is removed.
  AFish& second = AddFish(1);
  const auto after = fishes().GetFishies();
  EXPECT_NE(after, before);
  EXPECT_EQ(before->size(), 1u);  // a held snapshot outlives the change
  EXPECT_EQ(manager().GetFish(1).get(), &second);
  fishes().RemoveFish(second);
  EXPECT_EQ(manager().GetFish(1).get(), &first);
}

TEST_F(TankTest, FishChangesTanksAndRemovalLeavesItsNode) {
  AFish& fish = AddFish(4);
  Node& otherTank = Spawn(R"({"components": [{"type": "Aquarium.FishTank", "_FishManager": "Fishes"}],
                              "children": [{"name": "Fishes", "components": [{"type": "Aquarium.FishManager"}]}]})");
  auto& other = *otherTank.GetComponent<Aquarium::FishTank>()->FishManager();
  // Adding a fish to another tank also takes it off the first tank's list and hangs its node under
  // the new manager.
  other.AddFish(fish, false);
  EXPECT_FALSE(manager().GetFish(4));
  EXPECT_EQ(other.GetFish(4).get(), &fish);
  EXPECT_EQ(fish.node().parent().get(), &other.node());

  other.RemoveFish(4);
  // A destruction asked for by the removal would be carried out by the end of this frame, so the
  // reference that is still valid below proves that the fish was merely detached.
  Step();
  EXPECT_TRUE(fish.node().parent() == nullptr);
  EXPECT_FALSE(other.GetFish(4));
  EXPECT_TRUE(Ref<AFish>(fish));
}

TEST_F(TankTest, FishPlacedAtAPointOrJustOutOfSight) {
  manager().SetAquariumMode(AquariumModeType::Origin, nullptr);
  AFish& placed = *manager()._FishFactory->MakeFish(1, 0, 1);
  fishes().AddFish(placed, Vector3{1, 2, 3});
  EXPECT_THAT(placed.transform().position(), Near({1, 2, 3}));

  const engine::Camera& camera = *manager().MainCamera();
  // Ten fish, so that a place inside the view chosen now and then would show. The view spans 0 to
  // 1 in viewport x, and anything outside that is off to the left or right.
  for (int id = 2; id < 12; ++id) {
    AFish& hidden = *manager()._FishFactory->MakeFish(id, 0, 1);
    fishes().AddFishOutOfCamera(hidden, *manager().MainCamera());
    const float x = camera.WorldToViewportPoint(hidden.transform().position()).x;
    EXPECT_TRUE(x < 0 || x > 1) << x;
  }

  fishes().SetActiveFishies(false);
  EXPECT_FALSE(placed.node().activeSelf());
  // The placed fish and the ten hidden ones, with ids 2 to 11, make 11.
  EXPECT_EQ(fishes().GetFishiesIncludeInactive().size(), 11u);
  EXPECT_EQ(fishes().GetFish(placed.node().name).get(), &placed);
}

TEST_F(TankTest, ManagerDestroysWhatItRemovesAndClears) {
  const Ref<AFish> removed = AddFish(1);
  const Ref<AFish> cleared = AddFish(2);
  manager().RemoveFish(1);
  // An id that is not in the tank is passed over, and its position reads as zero.
  manager().RemoveFish(9);
  EXPECT_EQ(manager().GetFishPosition(9), Vector3::Zero());
  manager().ClearFishies();
  Step();
  EXPECT_FALSE(removed);
  EXPECT_FALSE(cleared);
  EXPECT_THAT(*fishes().GetFishies(), IsEmpty());
}

TEST_F(TankTest, FishWithoutItsBodyIsFoundByNoIndex) {
  const Ref<AFish> fish = manager().AddFish(7, 0, 1, true);
  ASSERT_TRUE(fish);
  // The fish is there at once, but its id is still -1, so a lookup of 7 misses it.
  EXPECT_EQ(fish->Id(), -1);
  EXPECT_FALSE(manager().ExistFish(7));
  EXPECT_FALSE(manager().AddFish(7, 3, 1, true));  // an index with no template
}

TEST_F(TankTest, SwitchingModesMovesTheFishAndTheInput) {
  auto& origin = *manager().AquariumOriginMode();
  auto& ui = *manager().AquariumUIMode();
  const auto param = std::make_shared<Aquarium::AAquariumMode::AParam>();
  manager().SetAquariumMode(AquariumModeType::Origin, param);
  EXPECT_TRUE(origin.node().activeSelf());
  EXPECT_TRUE(origin.AquariumInputController()->enabled());
  // Asking for the current mode again without a parameter keeps the one given before.
  manager().SetAquariumMode(AquariumModeType::Origin, nullptr);
  EXPECT_EQ(origin.GetParam(), param);

  manager().SetAquariumMode(AquariumModeType::UI, nullptr);
  EXPECT_FALSE(origin.node().activeSelf());
  EXPECT_FALSE(origin.AquariumInputController()->enabled());
  EXPECT_EQ(manager().FishTank()->FishTankBound(), ui.FishTankBound());
  EXPECT_THAT(fishes().transform().position(), Near(ui.FishTankBound()->transform().position()));
  EXPECT_EQ(manager().MainCamera(), ui.Camera());

  // Going back restores the mode with its old parameter and uses up the memory of a previous mode,
  // so PrevAquariumMode is empty afterwards.
  manager().SetAquariumModeToPrev();
  EXPECT_EQ(manager().CurrAquariumMode().get(), &origin);
  EXPECT_EQ(origin.GetParam(), param);
  EXPECT_FALSE(manager().PrevAquariumMode());

  manager().Disable();
  EXPECT_FALSE(origin.node().activeSelf());
  EXPECT_FALSE(manager().CurrAquariumMode());
  // Without a current mode there is no mode camera, and the engine's main camera takes its place.
  EXPECT_EQ(manager().MainCamera(), engine::Camera::Main());
}

TEST_F(TankTest, BackgroundGoesOnTheCurrentModesAnchor) {
  const auto picture = std::make_shared<engine::Texture2D>(2, 2);
  // Reads the texture from the first mesh renderer at or below the anchor.
  const auto textureOn = [](const Ref<Node>& anchor) {
    return anchor->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex");
  };
  manager().SetBackground(picture);  // no mode yet
  EXPECT_NE(textureOn(manager()._BackgroundObjectPosDummyForOrigin), picture);

  const std::pair<AquariumModeType, bool> cases[] = {{AquariumModeType::Basket, true},
                                                     {AquariumModeType::Origin, false},
                                                     {AquariumModeType::UI, false},
                                                     {AquariumModeType::Cluster, false}};
  for (const auto& [mode, onBasket] : cases) {
    manager().SetAquariumMode(mode, nullptr);
    // A new picture in each round, because three of the modes share an anchor and the picture of
    // the round before would otherwise pass for this one.
    const auto shown = std::make_shared<engine::Texture2D>(2, 2);
    manager().SetBackground(shown);
    EXPECT_EQ(textureOn(onBasket ? manager()._BackgroundObjectPosDummyForBasket
                                 : manager()._BackgroundObjectPosDummyForOrigin),
              shown);
  }
}

}  // namespace
