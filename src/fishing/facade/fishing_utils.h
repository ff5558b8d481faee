#pragma once

#include "engine/math/vector.h"

namespace Fishing::Utils {

/// A + (B - A) * min(AB * BB, 1): a step of feedback from A toward B.
float SimpleFeedbackFloat(float A, float B, float AB, float BB);
engine::Vector3 SimpleFeedback(engine::Vector3 A, engine::Vector3 B, float AB, float BB);

}  // namespace Fishing::Utils
