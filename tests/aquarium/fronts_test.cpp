/*
 * Tests the fronts through which scripts fill the aquarium: the tank itself, a window, a basket
 * and a cluster of fish. A test first calls the front's own Init method, and later calls then act
 * on the one aquarium and fish manager that the fronts share. Bodies and effects are loaded by
 * number or name and can arrive after the call that asked for them, so several tests clear,
 * dispose or add again at awkward moments, such as inside a callback.
 */
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fronts/fish_basket_manager.h"
#include "aquarium/fronts/fish_cluster_manager.h"
#include "aquarium/fronts/tankora_ui_manager.h"
#include "aquarium/input/a_feed.h"
#include "characters/avatar/avatar.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tank_fixture.h"

namespace {

using namespace testing_support;
using Core::Asset::AssetType;
using Tankora::TankoraUIManager;

/// The four fronts on the sample's aquarium; fish wear the sample's perch (101), whose box is as long as its scale.
class FrontsTest : public AquariumTest {
 protected:
  FrontsTest() {
    FishBasketManager::Init();
    FishClusterManager::Init();
    TankoraUIManager::Init();
    // Registers a feed under the number that kFeed repeats. It has no gravity, so it does not fall
    // from the place a test names.
    AddTemplate(
        AssetType::Avatar_Prefab, "900",
        R"({"components": [{"type": "RigidBody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.1},
                                   {"type": "Aquarium.Feed.NormalFeed"}]})");
  }

  static constexpr int kPerch = 101;
  static constexpr int kFeed = 900;
};

TEST_F(FrontsTest, FishTakeTheirIndexOnceTheirBodyArrives) {
  tankora().InitTankora();
  tankora().AddFish(3, kPerch, 0.5f, "max", 2);
  const Ref<AFish> fish = manager().GetFish(3);
  ASSERT_TRUE(fish);
  ASSERT_TRUE(fish->Avatar());
  EXPECT_TRUE(fish->Body()->IsChildOf(*fish->BodyContainer()));
  EXPECT_THAT(fish->Body()->transform().localScale(), Near({1, 1, 1}));  // NormalFish scales by 0.5 x 2

  // Index 3 is taken, so this second fish is dropped although it asks for another avatar: the
  // count stays 1 and the first fish stays in place.
  tankora().AddFish(3, 102, 1, "", 1);
  EXPECT_EQ(fishes().GetFishiesCount(), 1);
  EXPECT_EQ(manager().GetFish(3), fish);

  tankora().AddFish(4, 999, 1, "", 1);  // no such avatar: the fish stays without a body, under no index
  // The manager counts the fish without a body, while the lookup by index does not find it.
  EXPECT_EQ(fishes().GetFishiesCount(), 2);
  EXPECT_FALSE(manager().GetFish(4));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Avatar_Prefab, 999)")));
}

TEST_F(FrontsTest, FishClearedWhileItsBodyIsOnItsWayGetsNone) {
  tankora().InitTankora();
  // Starts the load in advance, so that the avatar is still on its way when AddFish asks for it.
  Core::Asset::AssetManager::Instance().LoadAsset(AssetType::Avatar_Prefab, "101", nullptr, true);
  tankora().AddFish(1, kPerch, 1, "", 1);  // waits for the load already under way
  EXPECT_FALSE(manager().GetFish(1));
  tankora().ClearAllFish();
  // Gives the load time to finish after the fish has gone. The late body must neither appear in
  // the world nor log an error.
  Step(5);
  EXPECT_THAT(world().FindComponents<Core::CharacterX::Avatar>(), IsEmpty());
  EXPECT_THAT(TakeErrors(), IsEmpty());

  tankora().AddFish(1, kPerch, 1, "", 1);  // now loaded: the body arrives at once
  EXPECT_TRUE(manager().GetFish(1));
}

// Before InitTankora, and again after DisposeTankora, calls add nothing. Queries answer with the
// zero vector, and callbacks are not stored, so none can fire later for a request that was
// ignored.
TEST_F(FrontsTest, DetachedFrontsDoNothing) {
  tankora().AddFish(1, kPerch, 1, "", 1);
  tankora().AddFeed(1, kFeed, {}, 1, [](int) {});
  EXPECT_EQ(fishes().GetFishiesCount(), 0);
  EXPECT_EQ(tankora().GetFishPosition(1), Vector3::Zero());
  EXPECT_EQ(tankora().GetFeedInputWorldPos({10, 10}), Vector3::Zero());
  EXPECT_FALSE(tankora()._BaitEatFunc);
  tankora().AddFishFX(1, 0, "sparkle", [](Node&) {});
  EXPECT_FALSE(tankora()._AddFishFXFunc);
  FishBasketManager& basket = FishBasketManager::Instance();
  basket.SetFishBasketBound(2);
  EXPECT_EQ(basket.Width, 0);

  tankora().InitTankora();
  tankora().DisposeTankora();
  tankora().AddFish(1, kPerch, 1, "", 1);
  EXPECT_EQ(fishes().GetFishiesCount(), 0);
  EXPECT_FALSE(manager().CurrAquariumMode());
}

TEST_F(FrontsTest, FeedGoesUnderTheFingerAsDeepAsTheTankIsFromTheCamera) {
  tankora().InitTankora();
  const engine::Camera& camera = *tankora().TankoraCamera();
  // The feed's depth is the distance along z between the camera and the tank's bound. Projecting
  // the world point back to the screen must give the same pixel and this depth.
  const float depth = manager().FishTank()->FishTankBound()->transform().position().z - camera.transform().position().z;
  EXPECT_THAT(camera.WorldToScreenPoint(tankora().GetFeedInputWorldPos({300, 200})), Near({300, 200, depth}, 1e-2f));
}

TEST_F(FrontsTest, EatenCallbackFiresOnceAndFeedAddedInsideItKeepsItsOwn) {
  tankora().InitTankora();
  tankora().InitTankora();  // must not hear each feed twice
  std::vector<std::string> heard;
  const std::function<void(int)> second = [&heard](int id) { heard.push_back("second " + std::to_string(id)); };
  // A time of 0 ends the feed with no fish near it, and the callback then reports -1.
  tankora().AddFeed(1, kFeed, {}, 0, [&](int id) {
    heard.push_back("first " + std::to_string(id));
    // Runs while the first callback is still being called and reuses its index. If the stored
    // callback were cleared after the call instead of before it, `second` would be lost.
    tankora().AddFeed(1, kFeed, {}, 0, second);
  });
  Step(4);
  EXPECT_THAT(heard, ElementsAre("first -1", "second -1"));
  // Four more frames show that neither callback fires again.
  Step(4);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FrontsTest, FeedStartsWhereAskedAndOnlyItsFishEatsIt) {
  tankora().InitTankora();
  tankora().AddFish(1, kPerch, 1, "", 1);
  std::vector<int> eaten;
  // Meant for fish 2, while only fish 1 is in the tank. The time of 10 keeps the feed from ending
  // by itself during the test.
  tankora().AddFeed(2, kFeed, {1, 2, 0}, 10, [&](int id) { eaten.push_back(id); });
  const auto feed = fishes().node().GetComponentInChildren<Aquarium::Feed::NormalFeed>();
  ASSERT_TRUE(feed);
  EXPECT_THAT(feed->transform().position(), Near({1, 2, 0}));
  // Fish 1 is refused, and the refusal must leave both the target and the callback as they were.
  EXPECT_FALSE(feed->BeEatenByFish(*manager().GetFish(1)));
  EXPECT_EQ(feed->TargetFishIdx(), 2);
  EXPECT_THAT(eaten, IsEmpty());
}

TEST_F(FrontsTest, DisposingFromInsideTheEatenCallbackIsSafe) {
  tankora().InitTankora();
  tankora().AddFish(1, kPerch, 1, "", 1);
  int calls = 0;
  tankora().AddFeed(1, kFeed, {}, 0, [&](int) {
    ++calls;
    // Removes the fish and detaches the front while the feed that called back is still finishing,
    // so the code after the callback cannot rely on either.
    tankora().DisposeTankora();
  });
  Step(4);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tankora().IsAttached());
  EXPECT_THAT(*fishes().GetFishies(), IsEmpty());
}

TEST_F(FrontsTest, WindowTextureKeepsItsFirstSizeUntilDisposed) {
  TankoraUIManager& window = TankoraUIManager::Instance();
  window.InitTankora(512, 512);
  const auto first = window.GetRT();
  ASSERT_TRUE(first);
  EXPECT_EQ(manager().AquariumUIMode()->Camera()->targetTexture, first);
  // The second size is ignored while a texture exists: the same object is returned, and the camera
  // goes on drawing into it.
  window.InitTankora(256, 256);
  EXPECT_EQ(window.GetRT(), first);

  // Disposing releases the texture from the front and from the camera, which is why the next Init
  // can create one of another size.
  window.DisposeTankora();
  EXPECT_FALSE(window.GetRT());
  EXPECT_FALSE(manager().AquariumUIMode()->Camera()->targetTexture);
  window.InitTankora(256, 256);
  EXPECT_EQ(window.GetRT()->width(), 256);
  EXPECT_TRUE(window.IsAttached());
}

TEST_F(FrontsTest, AWindowOfNoSizeIsRefusedBeforeTheTankLeavesItsMode) {
  tankora().InitTankora();
  // Remembered to show that a refused size changes nothing: the check has to come before the
  // switch of mode, or the tank would be left in the window's mode without a texture.
  const Ref<Aquarium::AAquariumMode> origin = manager().CurrAquariumMode();
  TankoraUIManager& window = TankoraUIManager::Instance();
  struct Case {
    int width, height;
  } cases[] = {{0, 64}, {64, 0}, {-8, 64}, {64, -1}};
  for (const Case& c : cases) {
    EXPECT_THROW(window.InitTankora(c.width, c.height), engine::ArgumentError) << c.width << " x " << c.height;
    EXPECT_EQ(manager().CurrAquariumMode(), origin);
    EXPECT_FALSE(window.IsAttached());
    EXPECT_FALSE(window.GetRT());
  }
  window.InitTankora(64, 64);
  EXPECT_EQ(manager().CurrAquariumMode(), manager().AquariumUIMode());
  window.InitTankora(0, 0);  // the texture is there already, so the size is not used
  EXPECT_EQ(window.GetRT()->width(), 64);
}

TEST_F(FrontsTest, ShadowFishIsABlackSilhouette) {
  TankoraUIManager& window = TankoraUIManager::Instance();
  window.InitTankora(64, 64);
  window.AddFish(1, kPerch, 1, true, 1);
  window.AddFish(2, kPerch, 1, false, 1);
  // Reads the material that the main renderer shows now; the fish must already have its body, or
  // there is no avatar to ask.
  const auto materialOf = [](int id) { return manager().GetFish(id)->Avatar()->_MainRenderer->material(); };
  EXPECT_EQ(materialOf(1)->shader, engine::Shader::Find("Unlit/Color"));
  EXPECT_EQ(materialOf(1)->GetColor("_Color"), engine::Color::Black());
  // The fish added without the shadow flag keeps the aquarium's own shader, so the silhouette does
  // not spread to its neighbour.
  EXPECT_EQ(materialOf(2)->shader, manager().AquariumFishShader());
}

TEST_F(FrontsTest, BasketFishLieAcrossOrStandWhenTooLong) {
  FishBasketManager& basket = FishBasketManager::Instance();
  basket.InitFishBasket();
  // The bound is half the width: 0.5 to each side gives 1.
  basket.SetFishBasketBound(0.5f);
  EXPECT_EQ(basket.Width, 1);
  EXPECT_EQ(manager().AquariumBasketMode()->Camera()->targetTexture, basket.GetRT());
  EXPECT_EQ(basket.GetRT()->width(), 1024);
  for (int id = 0; id < 12; ++id) {
    // A perch is as long as its scale, so at 1.5 it exceeds the width of 1 and at 0.6 it fits.
    // Twelve fish, alternating between the two, give the random headings several tries.
    const bool tooLong = id % 2 == 0;
    basket.AddFish(id, kPerch, tooLong ? 1.5f : 0.6f, 1);
    const AFish& fish = *manager().GetFish(id);
    const Vector3 heading = fish.transform().forward();
    if (tooLong) {
      // The sine of 80 degrees is 0.985, so 0.98 leaves a little room for rounding.
      EXPECT_GE(std::abs(heading.y), 0.98f) << id;  // pitched 80 to 100 degrees either way
    } else {
      EXPECT_NEAR(std::abs(heading.x), 1, 1e-4f) << id;
    }
    EXPECT_FALSE(fish.Avatar()->_Collider->enabled());
  }
}

TEST_F(FrontsTest, BasketShapeFollowsTheScripts) {
  FishBasketManager& basket = FishBasketManager::Instance();
  basket.InitFishBasket();
  basket.SetFishBasketDepth(2);
  basket.SetFishBasketSize({2, 3, 4});
  const auto& mode = *manager().AquariumBasketMode();
  // A depth of 2 is split evenly about the centre, which puts the two limits at 1 and -1.
  EXPECT_THAT(mode.FishTankBound()->_Forward->localPosition(), Near({0, 0, 1}));
  EXPECT_THAT(mode.FishTankBound()->_Back->localPosition(), Near({0, 0, -1}));
  EXPECT_THAT(mode.FishBasketTrans()->localScale(), Near({2, 3, 4}));

  basket.SetFishBasketFrontTexture("stamp");
  EXPECT_TRUE(mode.FishBasketFrontRenderer()->material()->GetTexture("_MainTex"));
  basket.DisposeFishBasket();
  // Disposing the basket takes the texture from its camera but leaves the front attached, unlike
  // the tank and cluster fronts.
  EXPECT_TRUE(basket.IsAttached());
  EXPECT_FALSE(mode.Camera()->targetTexture);
}

TEST_F(FrontsTest, ClusterStandsWhereTheScriptsPutIt) {
  FishClusterManager& cluster = FishClusterManager::Instance();
  cluster.InitFishCluster();
  cluster.SetFishClusterPosition({10, 5, 3});
  // The aquarium stands 0.8 below the height asked for: 5 becomes 4.2.
  EXPECT_THAT(manager().transform().position(), Near({10, 4.2f, 3}));
  cluster.SetFishClusterForward({1, 0, 0});
  EXPECT_THAT(manager().transform().forward(), Near({1, 0, 0}));

  // The first pair gives the x limits from low to high, while the second gives the z limits from
  // high to low. The fish added next must land between them, at the height of 0.7 that it is
  // given.
  cluster.SetFishClusterBound(-2, 2, 1, -1, 0, 3);
  cluster.AddFish(1, kPerch, 1, 0.7f, 1);
  const AFish& fish = *manager().GetFish(1);
  const Vector3 place = fish.BodyController().GetLocalPosition();
  EXPECT_FLOAT_EQ(place.y, 0.7f);
  EXPECT_TRUE(place.x >= -2 && place.x <= 2 && place.z >= -1 && place.z <= 1) << place.x << " " << place.z;

  cluster.HideFishCluster();
  EXPECT_FALSE(fishes().node().activeSelf());
  // Hiding switches off the node that holds the fish for all fronts, so disposing has to switch it
  // on again, or the next front's fish would stay hidden.
  cluster.DisposeFishCluster();
  EXPECT_TRUE(fishes().node().activeSelf());
  EXPECT_FALSE(cluster.IsAttached());
}

TEST_F(FrontsTest, TouchPicksTheFishAmongTheHits) {
  tankora().InitTankora();
  tankora().AddFish(1, kPerch, 1, "", 1);
  AFish& fish = *manager().GetFish(1);
  fish.BodyController().SetLocalPosition({0, 2, 0});
  const engine::Camera& camera = *tankora().TankoraCamera();
  Node& pane = Spawn(R"({"components": [{"type": "BoxCollider", "size": [4, 4, 0.1]}]})");
  // Halfway between camera and fish, the pane is the first thing the touch meets. The pick has to
  // look past it to a hit that belongs to a fish.
  pane.transform().SetPosition((camera.transform().position() + fish.transform().position()) / 2);

  std::vector<int> picked;
  tankora().SetFishClickCallback([&](int id) { picked.push_back(id); });
  auto& input = engine::State<engine::Input>();
  // Aims at the centre of the collider, since the fish's own position need not lie inside it.
  input.FeedTouch(0, camera.WorldToScreenPoint(fish.Avatar()->_Collider->bounds().center).xy());
  Step();
  // Press and lift are fed in separate frames, so that the input sees a complete click.
  input.FeedLift(0);
  Step();
  EXPECT_THAT(picked, ElementsAre(1));
}

TEST_F(FrontsTest, EffectHoldersFollowTheirPointsAndReplaceEachOther) {
  tankora().InitTankora();
  tankora().AddFish(1, kPerch, 1, "", 1);
  std::vector<std::string> loaded;
  const auto note = [&](Node& holder) { loaded.push_back(holder.name + "/" + holder.GetChild(0).name); };
  tankora().AddFishFX(1, 0, "sparkle", note);
  // A Ref turns false once its node is destroyed, which lets the test see later that the first
  // holder has gone.
  const Ref<Node> first = tankora()._FXDict[1][0];
  tankora().AddFishFX(1, 0, "sparkle", note);
  const Ref<Node> holder = tankora()._FXDict[1][0];
  // The effect is still loaded and reported to the callback, but with no point to follow its
  // holder stays inactive.
  tankora().AddFishFX(1, 7, "sparkle", note);  // no such effect point
  // One frame lets the replaced holder be destroyed and the new one move to its effect point.
  Step();
  EXPECT_FALSE(first);
  EXPECT_THAT(loaded, ElementsAre("1/sparkle", "1/sparkle", "1/sparkle"));
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_THAT(holder->transform().position(), Near(manager().GetFish(1)->Avatar()->_EffectPoints[0]->position()));
  EXPECT_FALSE(tankora()._FXDict[1][7]->activeSelf());

  tankora().ClearAllFishFX();
  Step();
  EXPECT_FALSE(holder);
}

TEST_F(FrontsTest, AnEffectCallbackIsKeptEvenWhenTheTankHasNoFishToHoldTheEffect) {
  tankora().InitTankora();
  // Leaves the front attached but takes away the node under which effect holders would be placed.
  engine::Destroy(&fishes().node());
  Step();
  tankora().AddFishFX(1, 0, "sparkle", [](Node&) {});
  // The callback is stored before the holder is sought, so it is kept although no entry for the
  // effect is made.
  EXPECT_TRUE(tankora()._AddFishFXFunc);
  EXPECT_THAT(tankora()._FXDict, IsEmpty());
}

}  // namespace
