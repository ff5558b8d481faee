/*
 * Fills an accessory slot: the slot kind gets the template by name and hands it to Place, which
 * binds an instance to the wearer's point of this index.
 */
#include "characters/slots/accessory.h"

#include <fmt/core.h>

#include "characters/slots/slot_kind.h"
#include "engine/core/log.h"

namespace Core::CharacterX {
namespace {

constexpr SlotKind kAccessory{"Accessory", "Accessory Name is Null Or Empty", &CharacterUtil::LoadAvatar};

}  // namespace

void Accessory::SetAccessory(const MaybeText& name) { kAccessory.Fill(*this, name, AvatarName(), &Accessory::Place); }

void Accessory::Dispose() {
  owner = nullptr;
  index = 0;
  AvatarCtrl::Dispose();
}

void Accessory::Redirect(std::string_view operation) {
  engine::LogError(fmt::format("Accessory Error: Use {} instead", operation));
}

void Accessory::Place(const CharacterX::Avatar& wearer, const engine::Template& model, const std::string& name) {
  const auto point = kAccessory.Point(wearer._AccessoryPoints, index);
  // The instance is made before the old accessory is cleared, so a missing point costs the wearer
  // nothing.
  const auto instance = point ? Instance(model, name, *point) : nullptr;
  if (!instance) return;
  ClearAccessory();
  Bind(*instance, name);
}

}  // namespace Core::CharacterX
