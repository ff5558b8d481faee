#pragma once

namespace Aquarium {

/// The weighted random pick that the input, the fish's AI and its states share: one table of 100 weights for the
/// whole run. A caller runs Init, one AddPercentage per option in option order, then GetRandomIndex, with nothing in
/// between, so no caller sees another's weights.
class Percentage {
 public:
  static constexpr int kCapacity = 100;

  /// Forgets the weights; the table itself stays.
  static void Init();
  /// A weight beyond the table's capacity is dropped.
  static void AddPercentage(float weight);
  /// An option with probability in proportion to its weight; -1 when there is none with weight, or when float error
  /// leaves the draw above the last weight.
  static int GetRandomIndex();
};

}  // namespace Aquarium
