/*
 * Checks what a slot needs before it is filled, a point on the avatar and an avatar to wear it,
 * and logs what is missing instead of throwing.
 */
#include "characters/slots/slot_kind.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Core::CharacterX {

Ref<engine::Transform> SlotKind::Point(const Avatar::Points& points, int index) const {
  // The order matters: `points[index]` is read only after both bounds have been checked.
  if (index < 0) {
    Fail(fmt::format("Index is Less than Zero ({})", index));
  } else if (index >= std::ssize(points)) {
    Fail(fmt::format("Index is Greater than {} Point List's length ({}>={})", name, index, points.size()));
  } else if (!points[index]) {
    Fail(fmt::format("{} Point is Null ({})", name, index));
  } else {
    return points[index];
  }
  return nullptr;
}

void SlotKind::Fail(std::string_view problem) const {
  engine::LogError(fmt::format("Set {} Error: {}", name, problem));
}

Ref<Avatar> SlotKind::WearerOf(const Ref<AvatarCtrl>* owner, bool afterLoad) const {
  if (!owner || !*owner) {
    // A null pointer blames the slot's own controller, "XCtrl" for a kind named X; an empty
    // reference behind it blames "AvatarCtrl".
    Fail(fmt::format("Owner {} ({}Ctrl)", afterLoad ? "has been destroy" : "is Null", owner ? "Avatar" : name));
    return nullptr;
  }
  Ref<Avatar> wearer = (*owner)->Avatar();
  if (!wearer) Fail(afterLoad ? "Owner's Avatar been destroy" : "Owner's Avatar is Null");
  return wearer;
}

}  // namespace Core::CharacterX
