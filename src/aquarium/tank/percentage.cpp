/*
 * Collects weights in one shared table and picks an index by subtracting them in turn from a
 * random share of their sum.
 */
#include "aquarium/tank/percentage.h"

#include <array>

#include "engine/core/context.h"
#include "engine/math/random.h"

namespace Aquarium {
namespace {

struct Table {
  std::array<float, Percentage::kCapacity> _Percentages{};
  int _Count = 0;
};

Table& table() { return engine::State<Table>(); }

}  // namespace

void Percentage::Init() { table()._Count = 0; }

void Percentage::AddPercentage(float weight) {
  Table& weights = table();
  if (weights._Count >= kCapacity) return;
  weights._Percentages[weights._Count++] = weight;
}

// Weights 1, 0 and 3 sum to 4: a draw of 2.5 leaves 1.5 after the first, passes over the zero and
// gives index 2.
int Percentage::GetRandomIndex() {
  const Table& weights = table();
  float sum = 0;
  for (int i = 0; i < weights._Count; ++i) sum += weights._Percentages[i];
  float draw = sum * engine::Random::Value();
  for (int i = 0; i < weights._Count; ++i) {
    const float weight = weights._Percentages[i];
    // Without this a draw of exactly 0 would pick a leading option of weight 0, as the test below
    // includes equality.
    if (weight == 0) continue;
    if (draw <= weight) return i;
    draw -= weight;
  }
  return -1;
}

}  // namespace Aquarium
