#pragma once

#include "engine/math/vector.h"

namespace Fishing::Rod::RodUtils {

/// The deflection of a cantilever of length `L` at distance `x` from its fixed end, as a share of the deflection at
/// its free end: Clamp01(x² (3L − x) / (2L³)). 0 for a length that is not positive.
float GetBoneRotateValue(float L, float x);

/// y − limitValue ≤ x ≤ y + limitValue.
bool IsEqual(float x, float y, float limitValue);
/// The same test on each component.
bool IsEqual(engine::Vector3 x, engine::Vector3 y, float limitValue);

}  // namespace Fishing::Rod::RodUtils
