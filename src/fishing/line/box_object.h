/*
 * Declares a view whose setters return the object for chaining and share one character made on
 * demand. Of the status hooks only OnDispose and OnSetStatus do anything.
 */
#pragma once

#include "fishing/rod/fishing_character.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::Box {

/// The tackle box and the landing net beside the angler: sub-renderers 0 and 1 of the box avatar.
class BoxObject : public BaseObject {
 public:
  engine::Ref<FishingObject> fishingObject;  ///< Kept for content.
  // Dereferenced when the character is first made.
  engine::Ref<engine::Transform> root;
  // Optional; when set, each SetBoxAvatar hangs the character here.
  engine::Ref<engine::Transform> characterParent;
  // Optional; without it SetBlurLayer does nothing.
  engine::Ref<engine::Transform> blurLayer;

  Rod::FishingCharacter& BoxCharacter();
  BoxObject& SetBoxAvatar(const engine::MaybeText& avatarName);
  BoxObject& SetBoxEnable(bool enable);
  BoxObject& SetNetEnable(bool enable);
  BoxObject& SetBoxMaterial(const engine::MaybeText& materialName);
  BoxObject& SetBoxMaskTexture(const engine::MaybeText& textureName);
  BoxObject& SetNetMaterial(const engine::MaybeText& materialName);
  BoxObject& SetNetMaskTexture(const engine::MaybeText& textureName);
  BoxObject& SetBlurLayer(bool enable);

 protected:
  void OnInit() override {}
  void OnDispose() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnReset() override {}
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override {}

 private:
  // Empty until the first BoxCharacter() call, so go through that rather than read it directly.
  engine::Ref<Rod::FishingCharacter> _BoxCharacter;
};

}  // namespace Fishing::Box
