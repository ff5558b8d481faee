/*
 * Loads an avatar template by name, makes an instance of it under a parent and hands its animator
 * and renderers to the part controllers. Setting an avatar replaces the former one together with
 * its fashions, accessories and effects. Calls for the whole avatar fan out to the parts. A count
 * of disposals ties each load to the time it was asked for, so that a late one cannot dress a
 * controller that has been disposed of since.
 */
#include "characters/avatar/avatar_ctrl.h"

#include <fmt/core.h>

#include "characters/avatar/character_util.h"
#include "engine/core/log.h"

namespace Core::CharacterX {

void AvatarCtrl::SetAvatar(const MaybeText& name, const Ref<engine::Transform>& parent) {
  if (engine::IsAbsentOrEmpty(name)) return engine::LogError("Set Avatar Error: Avatar Name is Null Or Empty");
  if (!parent) return engine::LogError("Set Avatar Error: Avatar Parent is Null Or Empty");
  // The name is that of the avatar being worn, not of one still loading, as only Bind sets it.
  // Asking for the worn one again does nothing, even with another parent.
  if (name == avatarName) return;

  CharacterUtil::LoadAvatar(*name, [self = Ref(this), asOf = disposals, name = *name, parent](const auto& model) {
    if (!model) return engine::LogError(fmt::format("Load Avatar Error: Loaded Object is not Exist ({})", name));
    // A load asked for at count 2 is dropped if a Dispose has made it 3, though the controller
    // itself still exists.
    if (!self || self->disposals != asOf || !parent) return;
    const auto kept = Share(*self);
    // The new instance is made before the old one is cleared, so a template without the Avatar
    // component leaves the present avatar in place.
    if (const auto instance = Instance(*model, name, *parent)) self->SetAvatar(*instance, name);
  });
}

void AvatarCtrl::SetAvatar(CharacterX::Avatar& instance, const MaybeText& name) {
  // Clearing has to come first: after Bind it would destroy the new instance and forget its name.
  ClearAvatar();
  Bind(instance, name);
}

// Leaves `disposals` alone, unlike Dispose, so a load under way can still set its avatar
// afterwards.
void AvatarCtrl::ClearAvatar() {
  ClearAnimator();
  ClearAllRender();
  ClearAllFashion();
  ClearAllAccessory();
  ClearAllEffect();
  DestroyInstance();
}

void AvatarCtrl::Dispose() {
  ++disposals;
  // Emptied before the parts are disposed of, so that code running meanwhile finds none of them
  // rather than some half disposed.
  const AvatarControllers old = std::exchange(parts, {});
  DisposeAll(old.animator, old.renders, old.fashions, old.accessories, old.effects);
  DestroyInstance();
}

void AvatarCtrl::SetAvatarEnable(bool enable) {
  SetAnimatorEnable(enable);
  SetAllRenderEnable(enable);
  SetAllFashionEnable(enable);
  SetAllAccessoryEnable(enable);
  SetAllEffectEnable(enable);
}

// Leaves out the effects, as the colour, stamp, flow and cube calls below do; SetAvatarEnable
// reaches them too.
void AvatarCtrl::SetAvatarShadowEnable(bool enable) {
  SetAllRenderShadowEnable(enable);
  SetAllFashionShadowEnable(enable);
  SetAllAccessoryShadowEnable(enable);
}

void AvatarCtrl::SetAvatarFinalColor(Color color) {
  SetAllRenderFinalColor(color);
  SetAllFashionFinalColor(color);
  SetAllAccessoryFinalColor(color);
}

void AvatarCtrl::SetAvatarStampEnable(bool enable) {
  SetAllRenderStampEnable(enable);
  SetAllFashionStampEnable(enable);
  SetAllAccessoryStampEnable(enable);
}

void AvatarCtrl::SetAvatarFlowEnable(bool enable) {
  SetAllRenderFlowEnable(enable);
  SetAllFashionFlowEnable(enable);
  SetAllAccessoryFlowEnable(enable);
}

void AvatarCtrl::SetAvatarCubeEnable(bool enable) {
  SetAllRenderCubeEnable(enable);
  SetAllFashionCubeEnable(enable);
  SetAllAccessoryCubeEnable(enable);
}

void AvatarCtrl::SetAnimator(const Ref<engine::Animator>& value) {
  // Nil is passed over, not taken as a wish to clear, so an avatar without an animator asks for no
  // animator part. The two renderer setters below treat nil and an empty list alike.
  if (value) Obtain(parts.animator)->SetAnimator(value);
}

void AvatarCtrl::SetMainRenderer(const Ref<engine::Renderer>& renderer) {
  if (renderer) Obtain(parts.renders)->SetMainRenderer(renderer);
}

void AvatarCtrl::SetSubRenderers(const std::vector<Ref<engine::Renderer>>& renderers) {
  if (!renderers.empty()) Obtain(parts.renders)->SetSubRenderer(renderers);
}

void AvatarCtrl::ClearAllRender() {
  renders()->ClearMainRenderer();
  renders()->ClearAllSubRenderer();
}

std::shared_ptr<Fashion> AvatarCtrl::SetFashion(int index, const MaybeText& name) {
  return Obtain(parts.fashions, this)->SetFashion(index, name);
}

std::shared_ptr<Accessory> AvatarCtrl::SetAccessory(int index, const MaybeText& name) {
  return Obtain(parts.accessories, this)->SetAccessory(index, name);
}

std::shared_ptr<Effect> AvatarCtrl::SetEffect(int index, const MaybeText& name) {
  return Obtain(parts.effects, this)->SetEffect(index, name);
}

std::optional<SlotList<Fashion>> AvatarCtrl::GetAllFashion() const {
  // No value means that there is no fashion part at all; otherwise the part's own list is given.
  if (!parts.fashions) return std::nullopt;
  return parts.fashions->GetAllFashion();
}

Ref<Avatar> AvatarCtrl::Instance(const engine::Template& model, const std::string& name, engine::Transform& parent) {
  // Looked for on the template, so that a model without it never leaves a node behind in the
  // scene.
  if (!model.root().GetComponent<CharacterX::Avatar>()) {
    engine::LogError(fmt::format("Load Avatar Error: Avatar Script is not Exist ({})", name));
    return nullptr;
  }
  engine::Node& node = engine::Instantiate(model, parent.node());
  CharacterUtil::ResetTransform(node, name, parent, parent.node().layer());
  return node.GetComponent<CharacterX::Avatar>();
}

void AvatarCtrl::Bind(CharacterX::Avatar& instance, const MaybeText& name) {
  avatarName = name;
  avatar = instance;
  SetAnimator(instance._Animator);
  SetMainRenderer(instance._MainRenderer);
  SetSubRenderers(instance._SubRenderers);
}

void AvatarCtrl::DestroyInstance() {
  // Takes the whole node, also when the instance was handed to SetAvatar by a caller and not made
  // here.
  if (avatar) engine::Destroy(avatar->node());
  avatar = nullptr;
  avatarName.reset();
}

}  // namespace Core::CharacterX
