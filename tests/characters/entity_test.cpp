/*
 * Checks the entity manager, which pools entities, avatars and effects instead of destroying them.
 * The tests follow things out of the pools and back: what is reset on return, what is lent to a
 * wearer and must be given back, and what happens when a load fails or ends late. A pool hands out
 * what has waited longest, and makes something new only when nothing waits. Two of the tests
 * depend on that order.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "characters/characters_test.h"
#include "characters/entities/entity_manager.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace testing_support {
namespace {

using namespace Core::Entities;

// The registry of characters is set up by the base class first, then the entity manager.
class EntityTest : public CharactersTest {
 protected:
  EntityTest() { EntityManager::Init(); }

  static EntityManager& entities() { return EntityManager::Instance(); }
  static Entity& Villager() {
    Entity& entity = entities().AddEntity(nullptr);
    entity.SetEntityAvatar("villager");
    return entity;
  }
};

// Clearing puts both entities into the pool, and the first one in comes out first, now with id 3.
// What a script had set on its collider must be gone by then. Unlike the character registry, the
// entity manager raises an error for an id that is not in use.
TEST_F(EntityTest, AReusedEntityHasANewIdAndIsStillSwitchedOff) {
  EXPECT_EQ(Script(R"(
    local entities = Core.Entities.EntityManager.Instance
    local first = entities:AddEntity(nil)
    first.ColliderCtrl.BoxCollider.isTrigger = true
    first.ColliderCtrl.TriggerCallBack = print
    entities:AddEntity(nil)
    entities:ClearAllEntity()
    assert(first.node.name == "0" and not pcall(entities.GetEntity, entities, 1))
    assert(not pcall(entities.RemoveEntity, entities, 2))

    assert(entities:AddEntity(nil) == first and entities:GetEntity(3) == first and first.node.name == "3")
    local collider = first.ColliderCtrl
    assert(not (first.node.activeSelf or collider.BoxCollider.enabled or collider.BoxCollider.isTrigger))
    assert(collider.TriggerCallBack == nil))"),
            "");
}

// If a second return were queued as well, two callers would later share one object.
TEST_F(EntityTest, WhatIsReturnedTwiceIsHandedOutOnce) {
  Entity& entity = entities().AddEntity(nullptr);
  const auto avatar = entities().LoadEntityAvatar("villager");
  const auto effect = entities().LoadEffect("sparkle");
  // In the second round they come back exactly as the pools handed them out.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 2; ++i) {
      entities().RemoveEntity(entity);
      entities().UnloadEntityAvatar(avatar);
      entities().UnloadEffect(effect);
    }
    EXPECT_EQ(effect->Path(), "EntityManager/_EffectPoolRoot/_EffectPoolRoot_sparkle/sparkle");
    // The first request gets the returned object; the second must get another, since the pool held
    // it only once.
    for (const bool same : {true, false}) {
      EXPECT_EQ(&entities().AddEntity(nullptr) == &entity, same);
      EXPECT_EQ(entities().LoadEntityAvatar("villager") == avatar, same);
      EXPECT_EQ(entities().LoadEffect("sparkle") == effect, same);
    }
  }
}

// While worn, the skin points at the wearer's bones. It must get its own back on the way to the
// pool, or the next user would receive a skin still tied to the former wearer.
TEST_F(EntityTest, AFashionBorrowsTheWearersBonesUntilItIsPooled) {
  EntityAvatarCtrl& wearer = Villager().EntityAvatarCtrl();
  const auto vest = wearer.FashionCtrl().SetFashion(0, "angler_vest");
  const auto skin = vest->_Renderer.As<engine::SkinnedMeshRenderer>();
  EXPECT_TRUE(skin->bones == wearer.EntityAvatar()->_FashionBones);
  // The same name in the same slot returns the fashion already worn.
  EXPECT_TRUE(wearer.FashionCtrl().SetFashion(0, "angler_vest") == vest);
  wearer.FashionCtrl().ClearFashion(0);
  EXPECT_TRUE(skin->bones == vest->_FashionBones);
  EXPECT_FALSE(vest->node().activeSelf());
}

// The old avatar, accessory and effect are given up even though the new name yields no avatar, so
// the entity ends with no children.
TEST_F(EntityTest, AnotherNamePoolsEverythingEvenIfItFailsToLoad) {
  Entity& entity = Villager();
  EntityAvatarCtrl& wearer = entity.EntityAvatarCtrl();
  EXPECT_FALSE(wearer.AccessoryCtrl().SetAccessory(0, "angler_hat") || wearer.EffectCtrl().SetEffect(3, "sparkle"));
  const auto hat = wearer.AccessoryCtrl().SetAccessory(1, "angler_hat")->EntityAvatar();
  const auto effect = wearer.EffectCtrl().SetEffect(0, "sparkle");
  EXPECT_TRUE(hat->node().activeInHierarchy() && effect->IsChildOf(entity.node()));

  EXPECT_FALSE(entity.SetEntityAvatar("angler"));
  EXPECT_FALSE(wearer.EntityAvatar() || wearer.AccessoryCtrl().GetAccessory(1) || wearer.EffectCtrl().GetEffect(0));
  EXPECT_EQ(entity.node().childCount(), 0);
  // Both handles die with this call, which shows that hat and effect were waiting in the pools.
  // The pools must still work afterwards.
  entities().ClearPools();
  Step();
  EXPECT_FALSE(hat || effect || Node::Find("angler"));
  EXPECT_TRUE(entities().LoadEffect("sparkle"));
}

// A request that cannot be met at once answers with nothing, and when the load ends later no node
// may be made for it.
TEST_F(EntityTest, AHeldUpLoadGivesNothingAndLeavesNothing) {
  HoldUp(AssetType::Effect, "sparkle");
  const std::size_t nodes = world().nodeCount();
  EXPECT_FALSE(entities().LoadEffect("sparkle") || entities().LoadTexture(""));
  FinishLoads();
  EXPECT_EQ(world().nodeCount(), nodes);
  EXPECT_TRUE(entities().LoadTexture("stamp") && entities().LoadAudioClip("plop"));
}

TEST_F(EntityTest, ANameThatNoAssetHasGivesNothingAndALineWithItsAssetType) {
  // Converting to bool lets loaders with different return types share one table.
  const struct {
    std::function<bool()> load;
    std::string line;
  } cases[] = {
      {[] { return bool(entities().LoadEntityAvatar("nobody")); }, "The Asset is Empty! :Avatar_Prefab,nobody"},
      {[] { return bool(entities().LoadEffect("nothing")); }, "The Asset is Empty! :Effect,nothing"},
      {[] { return bool(entities().LoadTexture("blank")); }, "The Asset is Empty! :Avatar_Texture,blank"},
      {[] { return bool(entities().LoadAudioClip("hush")); }, "The Asset is Empty! :Audio,hush"},
  };
  for (const auto& [load, line] : cases) {
    EXPECT_FALSE(load()) << line;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load Asset Error: Asset is not Exist"), line));
  }
  EXPECT_TRUE(entities().LoadEffect("sparkle") && entities().LoadTexture("stamp"));
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "an asset that loads is not logged";
}

// The pools used to look through everything waiting in them at each return: this many took half a minute, and twice
// as many four.
TEST_F(EntityTest, ManyComeBackToThePoolsInTimeInProportionToTheirCount) {
  constexpr int kCount = 50'000;
  const struct {
    const char* kind;
    std::function<Ref<Node>()> take;
    std::function<void(const Ref<Node>&)> give;
  } cases[] = {
      {"entities", [] { return Ref<Node>(&entities().AddEntity(nullptr).node()); },
       [](const Ref<Node>& node) { entities().RemoveEntity(node->GetComponent<Entity>()); }},
      {"effects", [] { return entities().LoadEffect("sparkle"); },
       [](const Ref<Node>& node) { entities().UnloadEffect(node); }},
  };
  // Both kinds go through the same steps, since `take` and `give` hide whether an entity or an
  // effect is moved.
  for (const auto& [kind, take, give] : cases) {
    std::vector<Ref<Node>> taken;
    for (int i = 0; i < kCount; ++i) taken.push_back(take());
    for (int i = 0; i < kCount; i += 2) give(taken[i]);
    for (int i = 1; i < kCount; i += 2) give(taken[i]);
    for (int i = 0; i < kCount; i += 2) give(taken[i]);  // what waits already stays once
    // First in, first out, each once: the even ones, then the odd ones, then a new one.
    int handedBack = 0;
    // The even ones came back first: pass 1 expects taken[2], pass 24,999 expects taken[49,998],
    // and pass 25,000 starts the odd ones with taken[1]. The two halves match only while kCount is
    // even.
    for (int i = 0; i < kCount; ++i) handedBack += take() == taken[i < kCount / 2 ? 2 * i : 2 * (i - kCount / 2) + 1];
    EXPECT_EQ(handedBack, kCount) << kind;
    // The pool is empty by now, so one more request must give a node that was not among those
    // taken.
    EXPECT_FALSE(std::ranges::count(taken, take())) << kind;
  }
}

}  // namespace
}  // namespace testing_support
