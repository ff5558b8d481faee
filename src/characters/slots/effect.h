#pragma once

#include "characters/avatar/avatar.h"
#include "engine/world/template.h"

namespace Core::CharacterX {

class EffectCtrl;

/// A slot for an instance of an effect template on one of an avatar's effect points.
class Effect final : public engine::Object, public IDispose {
 public:
  Effect(Ref<EffectCtrl> owner, int index) : owner(std::move(owner)), index(index) {}

  const Ref<engine::Node>& SceneNode() const { return instance; }
  Ref<engine::Transform> Transform() const { return instance ? &instance->transform() : nullptr; }
  const Ref<EffectCtrl>& Owner() const { return owner; }
  int Index() const { return index; }
  const MaybeText& EffectName() const { return effectName; }

  /// A failure is an error line and keeps what was there.
  void SetEffect(const MaybeText& name);
  void ClearEffect();
  void Dispose() override;

  // These do nothing for an empty slot, and are not kept for the next effect.
  void SetEnable(bool enable);
  void SetLocalPosition(Vector3 position);
  void SetLocalEulerAngles(Vector3 angles);
  void SetLocalScale(Vector3 scale);

 private:
  void Place(const Avatar& wearer, const engine::Template& model, const std::string& name);

  Ref<engine::Node> instance;
  Ref<EffectCtrl> owner;
  int index;
  MaybeText effectName;
};

}  // namespace Core::CharacterX
