#pragma once

#include <string>
#include <string_view>

#include "characters/avatar/avatar_ctrl.h"
#include "characters/avatar/character_util.h"

namespace Core::CharacterX {

/// Fashions, accessories and effects are asked for in one way, and refused in much the same words.
struct SlotKind {
  std::string_view name;
  std::string_view noNameProblem;
  void (*load)(const std::string&, CharacterUtil::OnLoaded<engine::Template>);

  /// Loads the template `wanted`, unless it is `current`, and hands it to `place` with the avatar that is to wear it.
  template <class Slot>
  void Fill(Slot& slot, const MaybeText& wanted, const MaybeText& current,
            void (Slot::*place)(const Avatar&, const engine::Template&, const std::string&)) const {
    if (engine::IsAbsentOrEmpty(wanted)) return Fail(noNameProblem);
    if (!Wearer(slot, false) || wanted == current) return;
    load(*wanted, [this, &slot, kept = engine::Object::Share(slot), place, wanted = *wanted](const auto& model) {
      if (!model) return Fail("Loaded Object is Null (" + wanted + ")");
      if (const Ref<Avatar> wearer = Wearer(slot, true)) (slot.*place)(*wearer, *model, wanted);
    });
  }

  /// None, after an error line, when `index` is out of range or a hole.
  Ref<engine::Transform> Point(const Avatar::Points& points, int index) const;
  void Fail(std::string_view problem) const;

 private:
  template <class Slot>
  Ref<Avatar> Wearer(const Slot& slot, bool afterLoad) const {
    return WearerOf(slot.Owner() ? &slot.Owner()->Owner() : nullptr, afterLoad);
  }
  /// `owner` is null for a slot without a controller. None, after an error line, when any link is missing.
  Ref<Avatar> WearerOf(const Ref<AvatarCtrl>* owner, bool afterLoad) const;
};

}  // namespace Core::CharacterX
