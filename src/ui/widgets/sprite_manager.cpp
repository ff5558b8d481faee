#include "ui/widgets/sprite_manager.h"

#include "engine/core/context.h"

using namespace engine;

SpriteManager& SpriteManager::Instance() { return State<SpriteManager>(); }

std::shared_ptr<Sprite> SpriteManager::GetSprite(const MaybeText& fileName) const {
  if (IsAbsentOrEmpty(fileName)) return nullptr;
  const auto found = configSprites.find(*fileName);
  return found == configSprites.end() ? nullptr : std::dynamic_pointer_cast<Sprite>(found->second);
}

// Loading the named sprite is left to the windows' own templates, so these keep what the image shows.
void SpriteManager::SetImage(const Ref<Image>&, const MaybeText&, bool) {}
void SpriteManager::CheckUnload(const Ref<Image>&, const MaybeText&) {}
void SpriteManager::Clear() {}
