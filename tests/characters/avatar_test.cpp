/*
 * Checks what a character's avatar does to the things that hang on it: renderers, materials,
 * fashions, accessories and effects. The tests go through Character or its controllers, then
 * compare the resulting scene state and the exact error lines. Prefabs come from the sample
 * content or are written as JSON templates inside a test. TakeErrors() hands the log over and
 * empties it, so a check sees just what was logged since the last one. Where something is replaced
 * or removed, Step() runs a frame before the outcome is checked.
 */
#include "characters/characters_test.h"
#include "characters/effects/effect_manager.h"
#include "characters/effects/effect_utils.h"
#include "engine/animation/spring_bone.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace testing_support {
namespace {

using engine::SkinnedMeshRenderer;

// The base constructor sets up the registry before the member below is initialised, so every test
// starts with a character that already wears "angler".
class AvatarTest : public CharactersTest {
 protected:
  /// A fashion whose node "Cape" has these further fields and components.
  void AddCape(std::string_view name, const std::string& skin, const std::string& more = "") {
    // `skin` lands inside the renderer's object, after a comma, so it must hold at least one field
    // and no leading comma. `more` follows the closed component and must bring its own comma, as
    // in `, {"type": "SpringBone"}`.
    AddTemplate(AssetType::Avatar_Prefab, name,
                R"({
      "components": [{"type": "Core.CharacterX.Avatar", "_MainRenderer": "Cape"}],
      "children": [{"name": "Hips"}, {"name": "Tail"}, {"name": "Cape", "position": [0, 1, 0],
                    "components": [{"type": "SkinnedMeshRenderer", )" +
                    skin + "}" + more + "]}]}");
  }

  // Looked up again at each call, because a new avatar or material replaces what an earlier call
  // returned.
  engine::Material& Skin() { return *angler.GetMainRender()->Renderer()->material(); }

  Character& angler = NewCharacter("angler");
};

// Four names give five lines: the empty one and "plain" give one each, "nobody" gives the last
// three, and "angler", which is already worn, gives none.
TEST_F(AvatarTest, AFailedBindKeepsTheOldAvatar) {
  AddTemplate(AssetType::Avatar_Prefab, "plain", "{}");
  const auto old = angler.Avatar();
  for (const char* name : {"", "angler", "plain", "nobody"}) angler.SetAvatar(name);
  Step();
  // `old` is tested by itself too, since two empty references would also compare equal.
  EXPECT_TRUE(old && angler.Avatar() == old);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Set Avatar Error: Avatar Name is Null Or Empty",
                  "Load Avatar Error: Avatar Script is not Exist (plain)", HasSubstr("Load Asset Error"),
                  "Load Avatar Asset Error: Avatar Asset is not Exist (nobody)", HasSubstr("Load Avatar Error: ")));
}

// The slot objects outlive the avatar while their contents do not: `vest` stays the handle of slot
// 3 and can be filled again, whereas the effect's node is destroyed.
TEST_F(AvatarTest, ANewAvatarEmptiesTheSlotsAndInheritsTheirShadowSetting) {
  const auto vest = angler.SetFashion(3, "angler_vest");
  const Ref<Node> sparkle = angler.SetEffect(0, "sparkle")->SceneNode();
  angler.SetAvatarShadowEnable(true);
  angler.SetLayer(12, false);
  // Differs from the worn name in case only, and that is enough for a fresh load instead of the
  // early way out for the same name.
  angler.SetAvatar("Angler");
  Step();

  EXPECT_EQ(angler.node().childCount(), 1);
  EXPECT_EQ(angler.Avatar()->_MainRenderer->node().layer(), 12);
  // This shader goes with shadows switched on; with them off it is "Character/Standard". The
  // setting was made on the old avatar and has to reach the new one.
  EXPECT_EQ(Skin().shader->name, "Character/Standard_SC");
  EXPECT_FALSE(sparkle || vest->AvatarName() || vest->Renderer());
  EXPECT_EQ(angler.SetFashion(3, "angler_vest"), vest);
  // The vest is loaded after the switch was set, so the slot must pass the setting on to a
  // renderer that did not exist then.
  EXPECT_TRUE(vest->Renderer()->castShadows);
}

// Four loads are under way when their target goes: the character is removed, the controller is
// disposed, the parent transform is destroyed, or the accessory slot is disposed. None may leave
// an avatar or a node behind.
TEST_F(AvatarTest, ALoadThatEndsLateLeavesNothingForATargetThatIsGone) {
  HoldUp(AssetType::Avatar_Prefab, "angler_hat");
  // Counted before the doomed character is made, so its own node has to be gone at the end as
  // well.
  const std::size_t nodes = world().nodeCount();
  Character& removed = NewCharacter("angler_hat");
  const auto held = removed.AvatarCtrl();
  const auto disposed = std::make_shared<Core::CharacterX::AvatarCtrl>();
  disposed->SetAvatar("angler_hat", driver().transform());
  disposed->Dispose();
  const auto orphan = std::make_shared<Core::CharacterX::AvatarCtrl>();
  // This controller is never disposed itself; it loses only the transform it was to load under.
  orphan->SetAvatar("angler_hat", removed.Transform());
  registry().RemoveCharacter(removed.CharacterId());
  const auto hat = angler.SetAccessory(1, "angler_hat");
  hat->Dispose();

  FinishLoads();
  EXPECT_FALSE(held->Avatar() || disposed->Avatar() || orphan->Avatar());
  EXPECT_EQ(world().nodeCount(), nodes);
  // Only the accessory reports its lost owner. The other three loads end without a line.
  EXPECT_THAT(TakeErrors(), ElementsAre("Set Accessory Error: Owner has been destroy (AccessoryCtrl)"));
}

// The keyword is on only while both conditions hold: switch without texture is off, both together
// are on, and the avatar-wide switch turns it off again though the texture is still set.
TEST_F(AvatarTest, AKeywordNeedsItsSwitchAndItsTexture) {
  angler.SetMainRenderStampEnable(true);
  EXPECT_FALSE(Skin().keywords.Has("_STAMPMAP"));
  angler.SetMainRenderStampTexture("stamp");
  EXPECT_TRUE(Skin().keywords.Has("_STAMPMAP"));
  angler.SetAvatarStampEnable(false);
  EXPECT_FALSE(Skin().keywords.Has("_STAMPMAP"));
  // A second character with the same avatar has no stamp, which shows that the texture went to the
  // first one's own material and not to a shared one.
  EXPECT_FALSE(NewCharacter("angler").GetMainRender()->Renderer()->material()->GetTexture("_StampMap"));
}

TEST_F(AvatarTest, ANewMaterialFollowsTheShadowSettingAndTakesTheSameStampAgain) {
  angler.SetMainRenderShadowEnable(true);
  angler.SetMainRenderFinalColor(engine::Color::Red());
  angler.SetMainRenderStampTexture("stamp");
  EXPECT_EQ(Skin().GetColor("_FinalColor"), engine::Color::Red());

  // The shadow setting carries over to the new material, but the final colour does not.
  angler.SetMainRenderMaterial("oilskin");
  EXPECT_EQ(Skin().shader->name, "Character/Standard_SC");
  EXPECT_EQ(Skin().GetColor("_FinalColor"), engine::Color::Clear());
  // The name is the one set before, yet the new material lacks the texture, so an unchanged name
  // must not cause the call to be skipped.
  angler.SetMainRenderStampTexture("stamp");
  EXPECT_TRUE(Skin().GetTexture("_StampMap"));
  angler.SetMainRenderShadowEnable(false);
  EXPECT_EQ(Skin().shader->name, "Character/Standard");

  // A material that cannot be found leaves the old one and its name in place.
  angler.SetMainRenderMaterial("none");
  EXPECT_EQ(angler.GetMainRender()->MaterialName(), "oilskin");
  EXPECT_EQ(TakeErrors().back(), "Set Material Error: Material is Null (none)");
}

// Slots keep their index in the list, so A is 1 and B is 3, and the nulls at 0 and 2 are left out
// of the count. The calls for the whole avatar have to pass over them.
TEST_F(AvatarTest, HolesAmongTheSubRenderersMakeNoSlots) {
  AddTemplate(AssetType::Avatar_Prefab, "kit", R"({
    "components": [{"type": "Core.CharacterX.Avatar", "_SubRenderers": [null, "A", null, "B"]}],
    "children": [{"name": "A", "components": [{"type": "MeshRenderer"}]},
                 {"name": "B", "components": [{"type": "MeshRenderer"}]}]})");
  Character& kit = NewCharacter("kit");
  kit.SetSubRenderEnable(3, false);
  kit.SetAvatarFinalColor(engine::Color::Red());
  EXPECT_EQ(kit.GetAllRender().size(), 2);
  EXPECT_TRUE(kit.GetSubRender(1)->Renderer()->enabled());
  EXPECT_FALSE(kit.GetSubRender(3)->Renderer()->enabled());
}

TEST_F(AvatarTest, AFashionMovesWithTheWearersSkeleton) {
  const auto vest = angler.SetFashion(0, "angler_vest")->Renderer();
  const Vector3 before = vest->bounds().center;
  // Moves a bone of the wearer, not of the vest. The vest's bounds can follow by the same 2 units
  // only if its skin is bound to the wearer's bones.
  angler.Avatar()->_FashionBones[0]->Translate({0, 2, 0}, engine::Space::World);
  EXPECT_THAT(vest->bounds().center, Near(before + Vector3{0, 2, 0}, 0.01f));
}

// Both nodes are named "Hips", at indices 0 and 2, so the cape gets the one at 2. "Tail" has no
// counterpart among the wearer's bones and becomes null without failing the fashion. The root bone
// and the spring bone's root are matched the same way.
TEST_F(AvatarTest, BonesAreMatchedByNameAndTheLastOfANameWins) {
  AddTemplate(AssetType::Avatar_Prefab, "twins", R"({
    "components": [{"type": "Core.CharacterX.Avatar", "_FashionBones": ["/Hips", null, "/Hips/Hips"]}],
    "children": [{"name": "Hips", "children": [{"name": "Hips"}]}]})");
  AddCape("cape", R"("rootBone": "Hips", "bones": ["Tail", "Hips"])", R"(, {"type": "SpringBone", "root": "Hips"})");
  Character& twins = NewCharacter("twins");
  const auto cape = twins.SetFashion(0, "cape")->Renderer().As<SkinnedMeshRenderer>();
  const auto hips = twins.Avatar()->_FashionBones[2];
  EXPECT_TRUE(cape->bones == (std::vector<Ref<engine::Transform>>{nullptr, hips}));
  EXPECT_TRUE(cape->rootBone == hips && cape->node().GetComponent<engine::SpringBone>()->root() == hips);
  EXPECT_THAT(cape->transform().localPosition(), Near({0, 1, 0}));
}

// A fashion is refused, among other cases, when it has no avatar component, no root bone, a null
// among its bones or a spring bone without a root. The vest worn before must survive every
// refusal.
TEST_F(AvatarTest, AnUnwearableFashionIsOneErrorLineAndChangesNothing) {
  AddTemplate(AssetType::Avatar_Prefab, "plain", "{}");
  AddCape("rootless", R"("bones": ["Hips"])");
  AddCape("holed", R"("rootBone": "Hips", "bones": ["Hips", null])");
  AddCape("unsprung", R"("rootBone": "Hips")", R"(, {"type": "SpringBone"})");
  const auto slot = angler.SetFashion(0, "angler_vest");
  for (const char* name : {"plain", "angler_hat", "rootless", "holed", "unsprung"}) {
    angler.SetFashion(0, name);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Set Fashion Error: "))) << name;
    EXPECT_TRUE(slot->AvatarName() == "angler_vest" && slot->Renderer()) << name;
  }
}

// A refused call still returns an object that can be asked for its contents, which are empty. The
// index must lie from 0 to below the number of points, so 5 fails against 3.
TEST_F(AvatarTest, ASlotWithoutAPointStaysEmpty) {
  angler.Avatar()->_EffectPoints[1] = nullptr;
  EXPECT_FALSE(angler.SetAccessory(5, "angler_hat")->Avatar());
  EXPECT_FALSE(angler.SetEffect(-1, "sparkle")->SceneNode());
  EXPECT_FALSE(angler.SetEffect(1, "sparkle")->SceneNode());
  EXPECT_EQ(angler.GetAllEffect().size(), 2);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Set Accessory Error: Index is Greater than Accessory Point List's length (5>=3)",
                  "Set Effect Error: Index is Less than Zero (-1)", "Set Effect Error: Effect Point is Null (1)"));
}

TEST_F(AvatarTest, HidingTheAvatarReachesAllThatItWears) {
  angler.SetAccessory(1, "angler_vest");
  // Replaces the vest at the same point; after a frame the point has one child, not two.
  const auto hat = angler.SetAccessory(1, "angler_hat");
  const auto vest = angler.SetFashion(0, "angler_vest");
  const auto sparkle = angler.SetEffect(0, "sparkle");
  Step();
  EXPECT_EQ(angler.Avatar()->_AccessoryPoints[1]->childCount(), 1);

  // An accessory does not take this call itself: it logs the method to use and stays visible.
  hat->SetAvatarEnable(false);
  EXPECT_THAT(TakeErrors(), ElementsAre("Accessory Error: Use SetAccessoryEnable instead"));
  EXPECT_TRUE(hat->Avatar()->_MainRenderer->enabled());
  // Renderers and the animator are disabled, while the effect's whole node is deactivated.
  angler.SetAvatarEnable(false);
  EXPECT_FALSE(hat->Avatar()->_MainRenderer->enabled() || vest->Renderer()->enabled() ||
               sparkle->SceneNode()->activeSelf() || angler.Avatar()->_Animator->enabled());
}

TEST_F(AvatarTest, ALoadedEffectPausesStopsAndPlays) {
  using namespace Core::EffectX;
  EffectManager::Init();
  Ref<Effect> effect;
  EffectManager::Instance().LoadEffect(
      "sparkle", [&](const auto& model) { effect = Instantiate(*model).template GetComponent<Effect>(); });
  auto& animator = effect->node().AddComponent<engine::Animator>();
  // The null entry stands for a component that is gone; the four calls below must step over it and
  // still reach the animator behind it.
  effect->components.insert(effect->components.end(), {nullptr, animator});
  const auto particles = effect->node().GetComponent<engine::ParticleSystem>();
  const auto renderer = effect->node().GetComponent<engine::Renderer>();
  Step(10);

  // Pausing sets the animator's speed to 0 and leaves it enabled. Stopping disables animator and
  // renderer, which is why Play has to enable them again.
  EffectUtils::Pause(effect);
  EXPECT_TRUE(particles->isPaused() && animator.speed == 0);
  EffectUtils::Resume(effect);
  EXPECT_TRUE(particles->isPlaying() && animator.speed == 1);
  EffectUtils::Stop(effect);
  EXPECT_FALSE(particles->isPlaying() || renderer->enabled() || animator.enabled());
  EffectUtils::Play(effect);
  EXPECT_TRUE(particles->isPlaying() && renderer->enabled() && animator.enabled());
}

TEST_F(AvatarTest, AnEffectThatNoAssetHasIsHandedOverAsNothingAndThenLogged) {
  using namespace Core::EffectX;
  EffectManager::Init();
  std::vector<std::string> loggedBefore;
  bool called = false;
  EffectManager::Instance().LoadEffect("nothing", [&](const auto& model) {
    // True only if the callback runs and is given nothing.
    called = !model;
    // Emptying the log inside the callback splits it by time: the asset error comes before the
    // call, the effect's own line after it.
    loggedBefore = TakeErrors();
  });
  EXPECT_TRUE(called);
  EXPECT_THAT(loggedBefore, ElementsAre(HasSubstr("Load Asset Error: Asset is not Exist")));
  EXPECT_THAT(TakeErrors(), ElementsAre("The Effect Asset is Empty! :nothing"));
}

}  // namespace
}  // namespace testing_support
