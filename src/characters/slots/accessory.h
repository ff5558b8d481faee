#pragma once

#include "characters/avatar/avatar_ctrl.h"

namespace Core::CharacterX {

/// A whole avatar that hangs on an accessory point of another. It has operations of its own in place of the
/// whole-avatar ones, which only write an error line that says so.
class Accessory final : public AvatarCtrl {
 public:
  Accessory(Ref<CharacterX::AccessoryCtrl> owner, int index) : owner(std::move(owner)), index(index) {}

  const Ref<CharacterX::AccessoryCtrl>& Owner() const { return owner; }
  int Index() const { return index; }

  /// A failure is an error line and keeps what was there.
  void SetAccessory(const MaybeText& name);
  void ClearAccessory() { AvatarCtrl::ClearAvatar(); }
  void SetAccessoryEnable(bool enable) { AvatarCtrl::SetAvatarEnable(enable); }
  void SetAccessoryShadowEnable(bool enable) { AvatarCtrl::SetAvatarShadowEnable(enable); }
  void SetAccessoryFinalColor(Color color) { AvatarCtrl::SetAvatarFinalColor(color); }
  void SetAccessoryStampEnable(bool enable) { AvatarCtrl::SetAvatarStampEnable(enable); }
  void SetAccessoryFlowEnable(bool enable) { AvatarCtrl::SetAvatarFlowEnable(enable); }
  void SetAccessoryCubeEnable(bool enable) { AvatarCtrl::SetAvatarCubeEnable(enable); }
  void Dispose() override;

  void SetAvatar(const MaybeText&, const Ref<engine::Transform>&) override { Redirect("SetAccessory"); }
  void ClearAvatar() override { Redirect("ClearAccessory"); }
  void SetAvatarEnable(bool) override { Redirect("SetAccessoryEnable"); }
  void SetAvatarShadowEnable(bool) override { Redirect("SetAccessoryShadowEnable"); }
  void SetAvatarFinalColor(Color) override { Redirect("SetAccessoryFinalColor"); }
  void SetAvatarStampEnable(bool) override { Redirect("SetAccessoryStampEnable"); }
  void SetAvatarFlowEnable(bool) override { Redirect("SetAccessoryFlowEnable"); }
  void SetAvatarCubeEnable(bool) override { Redirect("SetAccessoryCubeEnable"); }

 private:
  static void Redirect(std::string_view operation);
  void Place(const CharacterX::Avatar& wearer, const engine::Template& model, const std::string& name);

  Ref<CharacterX::AccessoryCtrl> owner;
  int index;
};

}  // namespace Core::CharacterX
