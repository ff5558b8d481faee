/*
 * Passes each request on to one numbered slot or to all of them, as a pointer to the Accessory
 * method to run and its argument. Only SetAccessory obtains a slot; the rest work on slots that
 * are there already. No setting is stored here, so a slot obtained later knows nothing of an
 * earlier call for all.
 */
#include "characters/slots/accessory_ctrl.h"

#include "characters/slots/accessory.h"

namespace Core::CharacterX {

std::shared_ptr<Accessory> AccessoryCtrl::SetAccessory(int index, const MaybeText& avatarName) {
  // The first index is the slot's number; `this` and the second index are what a new Accessory is
  // built from, its owner and its point.
  const auto slot = slots.Obtain(index, this, index);
  slot->SetAccessory(avatarName);
  return slot;
}

// The pointer has to name the accessory's own operation: ClearAvatar would only write an error
// line and clear nothing.
void AccessoryCtrl::ClearAccessory(int index) { slots.One(index, &Accessory::ClearAccessory); }
void AccessoryCtrl::ClearAllAccessory() { slots.All(&Accessory::ClearAccessory); }
void AccessoryCtrl::Dispose() { Release(); }

void AccessoryCtrl::SetAccessoryEnable(int index, bool enable) {
  slots.One(index, &Accessory::SetAccessoryEnable, enable);
}
void AccessoryCtrl::SetAllAccessoryEnable(bool enable) { slots.All(&Accessory::SetAccessoryEnable, enable); }

void AccessoryCtrl::SetAccessoryShadowEnable(int index, bool enable) {
  slots.One(index, &Accessory::SetAccessoryShadowEnable, enable);
}
void AccessoryCtrl::SetAllAccessoryShadowEnable(bool enable) {
  slots.All(&Accessory::SetAccessoryShadowEnable, enable);
}

void AccessoryCtrl::SetAccessoryFinalColor(int index, Color color) {
  slots.One(index, &Accessory::SetAccessoryFinalColor, color);
}
void AccessoryCtrl::SetAllAccessoryFinalColor(Color color) { slots.All(&Accessory::SetAccessoryFinalColor, color); }

void AccessoryCtrl::SetAccessoryStampEnable(int index, bool enable) {
  slots.One(index, &Accessory::SetAccessoryStampEnable, enable);
}
void AccessoryCtrl::SetAllAccessoryStampEnable(bool enable) { slots.All(&Accessory::SetAccessoryStampEnable, enable); }

void AccessoryCtrl::SetAccessoryFlowEnable(int index, bool enable) {
  slots.One(index, &Accessory::SetAccessoryFlowEnable, enable);
}
void AccessoryCtrl::SetAllAccessoryFlowEnable(bool enable) { slots.All(&Accessory::SetAccessoryFlowEnable, enable); }

void AccessoryCtrl::SetAccessoryCubeEnable(int index, bool enable) {
  slots.One(index, &Accessory::SetAccessoryCubeEnable, enable);
}
void AccessoryCtrl::SetAllAccessoryCubeEnable(bool enable) { slots.All(&Accessory::SetAccessoryCubeEnable, enable); }

}  // namespace Core::CharacterX
