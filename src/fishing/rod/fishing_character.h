#pragma once

#include <string>

#include "characters/character.h"

namespace Fishing::Rod {

/// The model worn by the rod, the float and the tackle box. It is never entered in the registry, so its id stays 0.
class FishingCharacter : public Core::CharacterX::Character {};

/// The character in `slot`, made on first use: a node named `name` under `root`, placed at its origin and put with
/// everything below it on `root`'s layer.
FishingCharacter& ObtainCharacter(engine::Ref<FishingCharacter>& slot, engine::Transform& root,
                                  const std::string& name);

/// Binds the avatar (loaded synchronously) and hangs the character at the origin of `parent`, on its layer.
void WearAvatar(FishingCharacter& character, const engine::MaybeText& avatarName,
                const engine::Ref<engine::Transform>& parent);

}  // namespace Fishing::Rod
