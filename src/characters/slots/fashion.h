#pragma once

#include "characters/avatar/avatar.h"
#include "characters/slots/render.h"
#include "engine/world/template.h"

namespace Core::CharacterX {

class FashionCtrl;

/// A render slot that wears a copy of another template's skinned main renderer, bent by the wearer's own bones.
class Fashion final : public Render {
 public:
  explicit Fashion(Ref<FashionCtrl> owner) : owner(std::move(owner)) {}

  const Ref<FashionCtrl>& Owner() const { return owner; }
  const MaybeText& AvatarName() const { return avatarName; }

  /// Bones are matched by name; one that the wearer lacks stays empty. A failure is an error line and keeps what was
  /// worn.
  void SetFashion(const MaybeText& name);
  void ClearFashion();
  void Dispose() override;

 private:
  void Wear(const Avatar& wearer, const engine::Template& model, const std::string& name);

  Ref<FashionCtrl> owner;
  MaybeText avatarName;
};

}  // namespace Core::CharacterX
