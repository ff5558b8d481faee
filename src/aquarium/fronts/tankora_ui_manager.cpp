/*
 * Shows the aquarium's UI mode in a texture. Init attaches the tank in that mode and makes the
 * mode's camera draw into the texture; dispose works only on an attached tank and undoes this in
 * turn: camera, fish, aquarium, texture. Fish go through the shared front, with an optional step
 * that blackens them.
 */
#include "aquarium/fronts/tankora_ui_manager.h"

#include "aquarium/fish/a_fish.h"
#include "characters/avatar/avatar.h"
#include "engine/render/shader.h"

namespace Tankora {

using Aquarium::AquariumModeType;
using engine::Ref;

Ref<engine::Camera> TankoraUIManager::ModeCamera() const {
  const auto& mode = _AquariumManager->AquariumUIMode();
  return mode ? mode->Camera() : nullptr;
}

void TankoraUIManager::InitTankora(int width, int height) {
  // Made before the tank changes its mode, so that a size no texture can have is refused with nothing changed.
  const auto texture = _RT ? _RT : Aquarium::MakeFrontTexture(width, height);
  // When the attach fails, a texture just made is dropped with the local pointer and _RT stays as
  // it was.
  if (!Attach(AquariumModeType::UI)) return;
  _RT = texture;
  if (const Ref<engine::Camera> camera = ModeCamera()) camera->targetTexture = _RT;
}

void TankoraUIManager::DisposeTankora() {
  if (!IsAttached()) return;
  // The camera lets go first, so it is not left drawing into a released texture.
  if (const Ref<engine::Camera> camera = ModeCamera()) camera->targetTexture = nullptr;
  _AquariumManager->ClearFishies();
  _AquariumManager->Disable();
  if (const auto texture = std::exchange(_RT, nullptr)) texture->Release();
}

void TankoraUIManager::AddFish(int fishIdx, int avatarId, float scale, bool shadow, float addScale) {
  // A fish that lacks an avatar, a main renderer or a material keeps its normal look.
  const auto silhouette = [](Aquarium::Fish::AFish& fish) {
    const auto& avatar = fish.Avatar();
    if (!avatar || !avatar->_MainRenderer) return;
    const std::shared_ptr<engine::Material> material = avatar->_MainRenderer->material();
    if (!material) return;
    material->shader = engine::Shader::Find("Unlit/Color");
    material->SetColor("_Color", engine::Color::Black());
  };
  AquariumFront::AddFish({fishIdx, avatarId, scale, addScale, 0, true}, nullptr,
                         shadow ? std::function<void(Aquarium::Fish::AFish&)>(silhouette) : nullptr);
}

}  // namespace Tankora
