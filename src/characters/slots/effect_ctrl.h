#pragma once

#include "characters/slots/effect.h"
#include "characters/slots/slots.h"

namespace Core::CharacterX {

/// An avatar's effect slots, numbered as its effect points are. Whatever is asked of a number that SetEffect has never
/// had does nothing.
class EffectCtrl final : public SlotCtrl<Effect> {
 public:
  using SlotCtrl::SlotCtrl;

  /// Gives the slot, whether or not the effect could be placed.
  std::shared_ptr<Effect> SetEffect(int index, const MaybeText& effectName) {
    const auto slot = slots.Obtain(index, this, index);
    slot->SetEffect(effectName);
    return slot;
  }

  void ClearEffect(int index) { slots.One(index, &Effect::ClearEffect); }
  void ClearAllEffect() { slots.All(&Effect::ClearEffect); }
  void Dispose() override { Release(); }
  void SetEffectEnable(int index, bool enable) { slots.One(index, &Effect::SetEnable, enable); }
  void SetAllEffectEnable(bool enable) { slots.All(&Effect::SetEnable, enable); }
  void SetEffectLocalPosition(int index, Vector3 position) { slots.One(index, &Effect::SetLocalPosition, position); }
  void SetEffectLocalEulerAngles(int index, Vector3 angles) { slots.One(index, &Effect::SetLocalEulerAngles, angles); }
  void SetEffectLocalScale(int index, Vector3 scale) { slots.One(index, &Effect::SetLocalScale, scale); }

  std::shared_ptr<Effect> GetEffect(int index) const { return slots.Find(index); }
  SlotList<Effect> GetAllEffect() const { return slots.List(); }
};

}  // namespace Core::CharacterX
