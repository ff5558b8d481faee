/*
 * Translates between layer names and numbers, and reads both from data. A single layer may be
 * given as a name or a number; a mask is either a list of such layers, whose bits are joined, or
 * one integer taken as the bits themselves.
 */
#include "engine/world/layers.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/data_reader.h"

namespace engine {

int Layers::Find(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  // An empty name gives -1 even if some layer's name is empty.
  return name.empty() || found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

std::string Layers::NameOf(int layer) const { return layer >= 0 && layer < kCount ? names_[layer] : ""; }

void Layers::SetName(int layer, std::string name) { At(names_, layer) = std::move(name); }

void ReadData(const DataReader& data, LayerMask& mask) {
  if (!data.isList()) {
    mask.bits = static_cast<int>(data.Integer());
    return;
  }
  mask.bits = 0;
  for (const DataReader& layer : data.Items()) mask.bits |= LayerBit(ReadLayer(layer));
}

int ReadLayer(const DataReader& data) {
  const std::int64_t layer = data.isText() ? State<Layers>().Find(data.Text()) : data.Integer();
  // Catches both the -1 of an unknown name and a number out of range, before the cast could cut it
  // short.
  if (layer < 0 || layer >= Layers::kCount) data.Fail("there is no such layer");
  return static_cast<int>(layer);
}

}  // namespace engine
