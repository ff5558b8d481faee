#include "shell/startup/res_lua_extend.h"

#include "characters/character_manager.h"
#include "characters/effects/effect_manager.h"
#include "characters/slots/effect.h"
#include "shell/assets/asset_manager.h"

namespace Extend::ResLuaExtend {

using Core::Asset::AssetType;

void LoadAsset(AssetType assetTypeNum, const std::string& assetName, const ObjectCallback& function, bool isAsync) {
  const auto handOver = [function](Core::Asset::Asset& asset) {
    if (function) function(asset.GetAsset());
  };
  Core::Asset::AssetManager::Instance().LoadAsset(assetTypeNum, assetName, handOver, isAsync);
}

void LoadScenePrefabAsset(const std::string& assetName, const ObjectCallback& function) {
  LoadAsset(AssetType::Scene_Prefab, assetName, function, false);
}

void LoadSystemFont(const std::string& fontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_System, fontName, function, false);
}

void LoadBitmapFont(const std::string& bmFontName, const ObjectCallback& function) {
  LoadAsset(AssetType::Font_Bitmap, bmFontName, function, false);
}

void LoadEffect(const std::string& effectName, const ObjectCallback& function) {
  Core::EffectX::EffectManager::Instance().LoadEffect(effectName, [function](std::shared_ptr<engine::Template> effect) {
    if (effect) function(effect);
  });
}

void SetCharacterEffect(int characterId, int index, const engine::MaybeText& effectName,
                        const engine::Callback<void(const engine::Ref<engine::Node>&)>& function) {
  const auto character = Core::CharacterX::CharacterManager::Instance().GetCharacter(characterId);
  if (const auto effect = character ? character->SetEffect(index, effectName) : nullptr) function(effect->SceneNode());
}

}  // namespace Extend::ResLuaExtend
