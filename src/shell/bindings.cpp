#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "shell/assets/asset_type.h"

using Core::Asset::AssetType;

void RegisterShellTypes(engine::Types& types) {
  types.Enum<AssetType>("Core.Asset.AssetType")
      .Constant("Shader", AssetType::Shader)
      .Constant("Lua", AssetType::Lua)
      .Constant("Scene", AssetType::Scene)
      .Constant("Scene_Prefab", AssetType::Scene_Prefab)
      .Constant("Scene_Skybox", AssetType::Scene_Skybox)
      .Constant("Scene_Cubemap", AssetType::Scene_Cubemap)
      .Constant("Scene_Water", AssetType::Scene_Water)
      .Constant("Scene_BG", AssetType::Scene_BG)
      .Constant("Scene_Terrain_Prefab", AssetType::Scene_Terrain_Prefab)
      .Constant("Scene_Terrain_Texture", AssetType::Scene_Terrain_Texture)
      .Constant("Scene_Building_Prefab", AssetType::Scene_Building_Prefab)
      .Constant("Scene_Building_Model", AssetType::Scene_Building_Model)
      .Constant("Scene_Building_Texture", AssetType::Scene_Building_Texture)
      .Constant("Audio", AssetType::Audio)
      .Constant("Effect", AssetType::Effect)
      .Constant("UI_Prefab", AssetType::UI_Prefab)
      .Constant("UI_Texture", AssetType::UI_Texture)
      .Constant("UI_Sprite", AssetType::UI_Sprite)
      .Constant("Font_System", AssetType::Font_System)
      .Constant("Font_Bitmap", AssetType::Font_Bitmap)
      .Constant("Fishing", AssetType::Fishing)
      .Constant("Avatar_Prefab", AssetType::Avatar_Prefab)
      .Constant("Avatar_Animator", AssetType::Avatar_Animator)
      .Constant("Avatar_Texture", AssetType::Avatar_Texture)
      .Constant("Avatar_Material", AssetType::Avatar_Material)
      .Constant("Config_Binary", AssetType::Config_Binary)
      .Constant("Config_Json", AssetType::Config_Json)
      .Constant("Config_Scriptable", AssetType::Config_Scriptable)
      .Constant("Config_SceneLogic", AssetType::Config_SceneLogic)
      .Constant("Entity_Prefab", AssetType::Entity_Prefab)
      .Constant("Entity_Texture", AssetType::Entity_Texture)
      .Constant("Entity_Material", AssetType::Entity_Material)
      .Constant("Entity_Animator", AssetType::Entity_Animator);
}
