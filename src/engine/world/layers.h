#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class DataReader;

/// The names of the 32 layers: `State<Layers>()`. The content's settings give them, under "layers".
class Layers {
 public:
  static constexpr int kCount = 32;

  /// -1 for an unknown name.
  int Find(std::string_view name) const;
  /// Empty for a layer without a name.
  std::string NameOf(int layer) const;
  void SetName(int layer, std::string name);

 private:
  std::array<std::string, kCount> names_{"Default", "TransparentFX", "IgnoreRaycast", "", "Water", "UI"};
};

/// The mask of one layer. Only the low five bits count, so an unknown layer (-1) gives bit 31.
constexpr int LayerBit(int layer) { return static_cast<int>(1u << (layer & 31)); }

/// A set of layers as a template field: a number, or a list of layer names.
struct LayerMask {
  int bits = -1;

  constexpr bool Has(int layer) const { return (bits & LayerBit(layer)) != 0; }
};

void ReadData(const DataReader& data, LayerMask& mask);
/// One layer, by number or by name.
int ReadLayer(const DataReader& data);

}  // namespace engine
