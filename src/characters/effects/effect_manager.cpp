/*
 * Loads an effect's template by name and logs the name when there is no such asset.
 */
#include "characters/effects/effect_manager.h"

#include "characters/load_asset.h"
#include "engine/core/log.h"

namespace Core::EffectX {

void EffectManager::LoadEffect(const std::string& name,
                               const engine::Callback<void(std::shared_ptr<engine::Template>)>& OnLoad) {
  // The lambda copies the name, since a queued load can finish after the caller's string is gone.
  LoadMainObject<engine::Template>(Asset::AssetType::Effect, name, OnLoad,
                                   [name] { engine::LogError("The Effect Asset is Empty! :" + name); });
}

}  // namespace Core::EffectX
