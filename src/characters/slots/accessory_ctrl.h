#pragma once

#include "characters/slots/slots.h"

namespace Core::CharacterX {

// An accessory is an avatar controller, which has an AccessoryCtrl: so only the .cpp file can know it in full.
class Accessory;

/// An avatar's accessory slots, numbered as its accessory points are. Whatever is asked of a number that SetAccessory
/// has never had does nothing.
class AccessoryCtrl final : public SlotCtrl<Accessory> {
 public:
  using SlotCtrl::SlotCtrl;

  /// Gives the slot, whether or not the accessory could be placed.
  std::shared_ptr<Accessory> SetAccessory(int index, const MaybeText& avatarName);
  void ClearAccessory(int index);
  void ClearAllAccessory();
  void Dispose() override;

  void SetAccessoryEnable(int index, bool enable);
  void SetAllAccessoryEnable(bool enable);
  void SetAccessoryShadowEnable(int index, bool enable);
  void SetAllAccessoryShadowEnable(bool enable);
  void SetAccessoryFinalColor(int index, Color color);
  void SetAllAccessoryFinalColor(Color color);
  void SetAccessoryStampEnable(int index, bool enable);
  void SetAllAccessoryStampEnable(bool enable);
  void SetAccessoryFlowEnable(int index, bool enable);
  void SetAllAccessoryFlowEnable(bool enable);
  void SetAccessoryCubeEnable(int index, bool enable);
  void SetAllAccessoryCubeEnable(bool enable);

  std::shared_ptr<Accessory> GetAccessory(int index) const { return slots.Find(index); }
  SlotList<Accessory> GetAllAccessory() const { return slots.List(); }
};

}  // namespace Core::CharacterX
