#pragma once

#include "characters/avatar/avatar.h"
#include "characters/avatar/avatar_facade.h"
#include "engine/world/template.h"

namespace Core::CharacterX {

/// Owns one instance of an avatar template and the controllers that act on it. The slots outlast a change of avatar:
/// emptied, but with their switches.
class AvatarCtrl : public engine::Object, public AvatarFacade, public IDispose {
 public:
  Ref<CharacterX::Avatar> Avatar() const { return avatar; }
  /// As the caller spelt it.
  const MaybeText& AvatarName() const { return avatarName; }
  const AvatarControllers& controllers() const final { return parts; }

  /// Loads the template and binds an instance under `parent`. The name that is bound already does nothing; a failure
  /// is an error line and keeps the old avatar. A load that ends after Dispose, or after `parent` is gone, is dropped.
  virtual void SetAvatar(const MaybeText& name, const Ref<engine::Transform>& parent);
  /// Takes over an instance that the caller has placed.
  void SetAvatar(CharacterX::Avatar& instance, const MaybeText& name);
  virtual void ClearAvatar();
  /// Drops the controllers too. It can be bound again afterwards.
  void Dispose() override;

  /// The animator, the renderers, the fashions, the accessories and the effects.
  virtual void SetAvatarEnable(bool enable);
  // These reach the renderers, the fashions and the accessories.
  virtual void SetAvatarShadowEnable(bool enable);
  virtual void SetAvatarFinalColor(Color color);
  virtual void SetAvatarStampEnable(bool enable);
  virtual void SetAvatarFlowEnable(bool enable);
  virtual void SetAvatarCubeEnable(bool enable);

  // Each of these makes its controller, unless it is given nothing.
  void SetAnimator(const Ref<engine::Animator>& value);
  void SetMainRenderer(const Ref<engine::Renderer>& renderer);
  void SetSubRenderers(const std::vector<Ref<engine::Renderer>>& renderers);
  std::shared_ptr<Fashion> SetFashion(int index, const MaybeText& name);
  std::shared_ptr<Accessory> SetAccessory(int index, const MaybeText& name);
  std::shared_ptr<Effect> SetEffect(int index, const MaybeText& name);

  void ClearAnimator() { animator()->ClearAnimator(); }
  void ClearAllRender();
  /// Absent until the first SetFashion.
  std::optional<SlotList<Fashion>> GetAllFashion() const;

 protected:
  /// A new instance at the origin of `parent`. None, after an error line, when the template is no avatar.
  static Ref<CharacterX::Avatar> Instance(const engine::Template& model, const std::string& name,
                                          engine::Transform& parent);
  void Bind(CharacterX::Avatar& instance, const MaybeText& name);

 private:
  void DestroyInstance();

  Ref<CharacterX::Avatar> avatar;
  MaybeText avatarName;
  AvatarControllers parts;
  unsigned disposals = 0;
};

}  // namespace Core::CharacterX
