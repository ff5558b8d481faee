/*
 * Steps a number or a vector toward a target; from 2 toward 10, 0.5 * 0.5 gives 4.
 */
#include "fishing/facade/fishing_utils.h"

#include <algorithm>

namespace Fishing::Utils {

float SimpleFeedbackFloat(float A, float B, float AB, float BB) { return A + (B - A) * std::min(AB * BB, 1.f); }

engine::Vector3 SimpleFeedback(engine::Vector3 A, engine::Vector3 B, float AB, float BB) {
  return A + (B - A) * std::min(AB * BB, 1.f);
}

}  // namespace Fishing::Utils
