/*
 * Turns layer names into numbers and bits through the engine's shared Layers state, asked anew at
 * each call. The overloads that take a name resolve it and hand over to those that take a number,
 * so an unknown name travels on as -1.
 */
#include "shell/settings/game_layer.h"

#include "engine/core/context.h"
#include "engine/core/numbers.h"
#include "engine/world/layers.h"

namespace Core::LayerExt::GameLayer {

int GetLayer(std::string_view layerName) { return engine::State<engine::Layers>().Find(layerName); }

std::string GetLayerName(int layer) { return engine::State<engine::Layers>().NameOf(layer); }

int GetLayerMask(std::span<const std::string_view> names) {
  int mask = 0;
  // Layers 4 and 5 give 16 + 32 = 48, but layer 4 named twice gives 32, the bit of layer 5.
  // WrappingAdd keeps a sum that passes the range of int defined.
  for (const std::string_view name : names) mask = engine::WrappingAdd(mask, engine::LayerBit(GetLayer(name)));
  return mask;
}

void SetLayer(engine::Node& node, int layer, bool isRecursively) {
  if (isRecursively) {
    node.SetLayerRecursively(layer);
  } else {
    node.SetLayer(layer);
  }
}

void SetLayer(engine::Node& node, std::string_view layerName, bool isRecursively) {
  SetLayer(node, GetLayer(layerName), isRecursively);
}

bool CompareLayer(const engine::Node& node, int layer) { return node.layer() == layer; }

bool CompareLayer(const engine::Node& node, std::string_view layerName) {
  return CompareLayer(node, GetLayer(layerName));
}

}  // namespace Core::LayerExt::GameLayer
