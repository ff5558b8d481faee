#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/world/node.h"

/// The game's layers. The content's settings give them their numbers.
namespace Core::LayerExt::GameLayer {

inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
inline constexpr std::string_view IgnoreRaycast = "IgnoreRaycast";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view UIModel = "UIModel";
inline constexpr std::string_view SceneEffect = "SceneEffect";
inline constexpr std::string_view Fish = "Fish";
inline constexpr std::string_view Interaction = "Interaction";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view MyAvatar = "MyAvatar";
inline constexpr std::string_view Tankora = "Tankora";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Pomwe = "Pomwe";
inline constexpr std::string_view TerrainMesh = "TerrainMesh";

/// -1 for an unknown name.
int GetLayer(std::string_view layerName);
/// Empty for a layer without a name.
std::string GetLayerName(int layer);

/// The sum of the layers' bits, not their union: a name given twice counts twice, and an unknown one adds bit 31.
int GetLayerMask(std::span<const std::string_view> names);
inline int GetLayerMask(std::initializer_list<std::string_view> names) { return GetLayerMask(std::span(names)); }

void SetLayer(engine::Node& node, int layer, bool isRecursively);
void SetLayer(engine::Node& node, std::string_view layerName, bool isRecursively);
bool CompareLayer(const engine::Node& node, int layer);
bool CompareLayer(const engine::Node& node, std::string_view layerName);

}  // namespace Core::LayerExt::GameLayer
