#pragma once

namespace Core::Asset {

/// What an asset is for. Scripts and manifests hold these numbers; the folders of the content bear the names.
enum class AssetType {
  Shader = 0,
  Lua = 1,
  Scene = 2,
  Scene_Prefab = 3,
  Scene_Skybox = 4,
  Scene_Cubemap = 5,
  Scene_Water = 6,
  Scene_BG = 7,
  Scene_Terrain_Prefab = 8,
  Scene_Terrain_Texture = 9,
  Scene_Building_Prefab = 10,
  Scene_Building_Model = 11,
  Scene_Building_Texture = 12,
  Audio = 13,
  Effect = 14,
  UI_Prefab = 15,
  UI_Texture = 16,
  UI_Sprite = 17,
  Font_System = 18,
  Font_Bitmap = 19,
  Fishing = 20,
  Avatar_Prefab = 21,
  Avatar_Animator = 22,
  Avatar_Texture = 23,
  Avatar_Material = 24,
  Config_Binary = 25,
  Config_Json = 26,
  Config_Scriptable = 27,
  Config_SceneLogic = 28,
  Entity_Prefab = 29,
  Entity_Texture = 30,
  Entity_Material = 31,
  Entity_Animator = 32,
};

}  // namespace Core::Asset
