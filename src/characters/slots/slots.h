#pragma once

#include <memory>
#include <vector>

#include "characters/controller.h"
#include "engine/core/ordered_map.h"

namespace Core::CharacterX {

template <class Slot>
using SlotList = std::vector<std::shared_ptr<Slot>>;

/// Slots under numbers of the scripts' choosing, in the order they were made. One stays, filled or not, until Dispose.
template <class Slot>
class Slots {
 public:
  std::shared_ptr<Slot> Find(int index) const {
    const auto* slot = slots.Find(index);
    return slot ? *slot : nullptr;
  }
  SlotList<Slot> List() const { return slots.Values(); }

  /// Makes the slot from `arguments` when the number is new.
  template <class... Arguments>
  std::shared_ptr<Slot> Obtain(int index, Arguments&&... arguments) {
    return CharacterX::Obtain(slots[index], std::forward<Arguments>(arguments)...);
  }

  /// Calls `method` on that slot, if there is one.
  template <class Method, class... Arguments>
  void One(int index, Method method, const Arguments&... arguments) const {
    if (const auto slot = Find(index)) ((*slot).*method)(arguments...);
  }

  template <class Method, class... Arguments>
  void All(Method method, const Arguments&... arguments) const {
    for (const auto& slot : List()) ((*slot).*method)(arguments...);
  }

  void Dispose() {
    for (const auto& [index, slot] : std::exchange(slots, {})) slot->Dispose();
  }

 private:
  engine::OrderedMap<int, std::shared_ptr<Slot>> slots;
};

class AvatarCtrl;

/// What the controllers of an avatar's fashions, accessories and effects share.
template <class Slot>
class SlotCtrl : public engine::Object, public IDispose {
 public:
  explicit SlotCtrl(Ref<AvatarCtrl> owner = nullptr) : owner(std::move(owner)) {}

  const Ref<AvatarCtrl>& Owner() const { return owner; }

 protected:
  void Release() {
    owner = nullptr;
    slots.Dispose();
  }

  Slots<Slot> slots;

 private:
  Ref<AvatarCtrl> owner;
};

}  // namespace Core::CharacterX
