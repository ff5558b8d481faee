/*
 * Does the fronts' shared work on the manager: adding fish, setting the background, making
 * textures and finding the camera. AddFrontFish runs in two stages: the fish joins the tank at
 * once, and Init gives it a body when the avatar template arrives. Load callbacks hold Refs, which
 * read as null once their object is gone, and test them before use.
 */
#include "aquarium/fronts/aquarium_front.h"

#include <string>

#include "aquarium/fish/a_fish.h"
#include "characters/avatar/avatar.h"
#include "characters/load_asset.h"
#include "engine/world/template.h"

namespace Aquarium {

using Core::Asset::AssetType;
using engine::Ref;

void AddFrontFish(AquariumManager& manager, const FrontFish& request, const std::function<void(Fish::AFish&)>& place,
                  const std::function<void(Fish::AFish&)>& finish) {
  if (manager.GetFish(request.fishIdx)) return;
  // The product goes to both AddFish and Init, so the two stages agree: 1.5 × 2 gives 3 in both.
  const float scale = request.addScale * request.scale;
  const Ref<Fish::AFish> fish = manager.AddFish(request.fishIdx, request.templateIndex, scale, request.randomPos);
  if (!fish) return;
  // Runs before the load is requested, so the fish has its place before a body can arrive.
  if (place) place(*fish);

  Core::LoadMainObject<engine::Template>(AssetType::Avatar_Prefab, std::to_string(request.avatarId),
                                         [fish, request, scale, finish](const std::shared_ptr<engine::Template>& body) {
                                           // The fish may have been removed while another requester's load held the
                                           // template up.
                                           if (!fish || !body) return;
                                           engine::Node& clone = engine::Instantiate(*body);
                                           const Ref<Core::CharacterX::Avatar> avatar =
                                               clone.GetComponent<Core::CharacterX::Avatar>();
                                           if (!avatar) {
                                             // A clone without an Avatar cannot serve as a body,
                                             // so it is removed rather than left in the scene.
                                             engine::Destroy(&clone);
                                             return;
                                           }
                                           fish->Init(request.fishIdx, *avatar, scale);
                                           // Tested again because the fish may be gone after Init.
                                           if (finish && fish) finish(*fish);
                                         });
}

void SetFrontBackground(AquariumManager& manager, const std::string& bgName) {
  Core::LoadMainObject<engine::Texture>(AssetType::Scene_BG, bgName,
                                        [manager = Ref(manager)](const std::shared_ptr<engine::Texture>& picture) {
                                          // A failed load passes its null picture on, which leaves
                                          // no background showing.
                                          if (manager) manager->SetBackground(picture);
                                        });
}

std::shared_ptr<engine::RenderTexture> MakeFrontTexture(int width, int height) {
  auto texture = std::make_shared<engine::RenderTexture>(width, height, 16, engine::PixelFormat::Rgba);
  texture->wrap = engine::TextureWrap::Clamp;
  texture->filter = engine::TextureFilter::Bilinear;
  return texture;
}

Ref<engine::Camera> AquariumCamera() {
  const Ref<AquariumManager> manager = AquariumManager::Instance();
  return manager ? manager->MainCamera() : nullptr;
}

}  // namespace Aquarium
