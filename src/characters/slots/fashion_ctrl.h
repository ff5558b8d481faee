/*
 * Passes requests on to an avatar's numbered fashion slots, one or all, as a pointer to the
 * Fashion method to run and its argument. SetFashion alone obtains a slot. What becomes of a
 * setting on an empty slot is up to the slot, and differs from one setting to another.
 */
#pragma once

#include "characters/slots/fashion.h"
#include "characters/slots/slots.h"

namespace Core::CharacterX {

/// An avatar's fashion slots. Whatever is asked of a number that SetFashion has never had does nothing.
class FashionCtrl final : public SlotCtrl<Fashion> {
 public:
  using SlotCtrl::SlotCtrl;

  /// Gives the slot, whether or not the fashion could be put on.
  std::shared_ptr<Fashion> SetFashion(int index, const MaybeText& avatarName) {
    // A fashion hangs on the wearer itself and not on a numbered point, so its slot is built from
    // the owner alone.
    const auto slot = slots.Obtain(index, this);
    slot->SetFashion(avatarName);
    return slot;
  }

  void ClearFashion(int index) { slots.One(index, &Fashion::ClearFashion); }
  void ClearAllFashion() { slots.All(&Fashion::ClearFashion); }
  void Dispose() override { Release(); }

  // An empty slot drops this; the next fashion does not get it.
  void SetFashionEnable(int index, bool enable) { slots.One(index, &Fashion::SetEnable, enable); }
  void SetAllFashionEnable(bool enable) { slots.All(&Fashion::SetEnable, enable); }
  // The slot remembers this even while it is empty and applies it to the next fashion.
  void SetFashionShadowEnable(int index, bool enable) { slots.One(index, &Fashion::SetShadowEnable, enable); }
  void SetAllFashionShadowEnable(bool enable) { slots.All(&Fashion::SetShadowEnable, enable); }
  void SetFashionFinalColor(int index, Color color) { slots.One(index, &Fashion::SetFinalColor, color); }
  void SetAllFashionFinalColor(Color color) { slots.All(&Fashion::SetFinalColor, color); }
  void SetFashionStampEnable(int index, bool enable) { slots.One(index, &Fashion::SetStampEnable, enable); }
  void SetAllFashionStampEnable(bool enable) { slots.All(&Fashion::SetStampEnable, enable); }
  void SetFashionFlowEnable(int index, bool enable) { slots.One(index, &Fashion::SetFlowEnable, enable); }
  void SetAllFashionFlowEnable(bool enable) { slots.All(&Fashion::SetFlowEnable, enable); }
  void SetFashionCubeEnable(int index, bool enable) { slots.One(index, &Fashion::SetCubeEnable, enable); }
  void SetAllFashionCubeEnable(bool enable) { slots.All(&Fashion::SetCubeEnable, enable); }
  // A slot that wears nothing answers with an error line. Otherwise the material is put on by the
  // load's callback, and only if the slot still has a renderer then.
  void SetFashionMaterial(int index, const MaybeText& name) { slots.One(index, &Fashion::SetMaterial, name); }
  void SetFashionStampTexture(int index, const MaybeText& name) { slots.One(index, &Fashion::SetStampTexture, name); }

  std::shared_ptr<Fashion> GetFashion(int index) const { return slots.Find(index); }
  SlotList<Fashion> GetAllFashion() const { return slots.List(); }
};

}  // namespace Core::CharacterX
