/*
 * Dresses, shows and hides the box and the net by passing calls on to one character. BoxCharacter
 * makes it under `root` on first use, so `root` must be set before a call to any method but
 * SetBlurLayer.
 */
#include "fishing/line/box_object.h"

#include "engine/world/node.h"

namespace Fishing::Box {

namespace {

constexpr int kBoxRenderer = 0;
constexpr int kNetRenderer = 1;

}  // namespace

Rod::FishingCharacter& BoxObject::BoxCharacter() { return Rod::ObtainCharacter(_BoxCharacter, *root, "BoxCharacter"); }

BoxObject& BoxObject::SetBoxAvatar(const engine::MaybeText& avatarName) {
  // Without a characterParent the character stays where it already hangs.
  Rod::WearAvatar(BoxCharacter(), avatarName, characterParent);
  return *this;
}

BoxObject& BoxObject::SetBoxEnable(bool enable) {
  BoxCharacter().SetSubRenderEnable(kBoxRenderer, enable);
  return *this;
}

BoxObject& BoxObject::SetNetEnable(bool enable) {
  BoxCharacter().SetSubRenderEnable(kNetRenderer, enable);
  return *this;
}

BoxObject& BoxObject::SetBoxMaterial(const engine::MaybeText& materialName) {
  BoxCharacter().SetSubRenderMaterial(kBoxRenderer, materialName);
  return *this;
}

BoxObject& BoxObject::SetBoxMaskTexture(const engine::MaybeText& textureName) {
  BoxCharacter().SetSubRenderStampTexture(kBoxRenderer, textureName);
  return *this;
}

BoxObject& BoxObject::SetNetMaterial(const engine::MaybeText& materialName) {
  BoxCharacter().SetSubRenderMaterial(kNetRenderer, materialName);
  return *this;
}

BoxObject& BoxObject::SetNetMaskTexture(const engine::MaybeText& textureName) {
  BoxCharacter().SetSubRenderStampTexture(kNetRenderer, textureName);
  return *this;
}

BoxObject& BoxObject::SetBlurLayer(bool enable) {
  if (blurLayer) blurLayer->node().SetActive(enable);
  return *this;
}

// Clears the model but keeps the character, so a later SetBoxAvatar dresses the same one.
void BoxObject::OnDispose() { BoxCharacter().ClearAvatar(); }

// Each status shows both again, so a script that hides one must do it after the change.
void BoxObject::OnSetStatus(States::FISHING_STATUS, int) {
  SetBoxEnable(true);
  SetNetEnable(true);
}

}  // namespace Fishing::Box
