#include "fishing/rod/rod_utils.h"

#include "engine/math/scalar.h"

namespace Fishing::Rod::RodUtils {

float GetBoneRotateValue(float L, float x) {
  // A rod bent from a point at or past its tip has no length to bend over; 0/0 would poison every bone after it.
  if (!(L > 0)) return 0;
  return engine::Clamp01(x * x * (3 * L - x) / (2 * L * L * L));
}

bool IsEqual(float x, float y, float limitValue) { return y - limitValue <= x && x <= y + limitValue; }

bool IsEqual(engine::Vector3 x, engine::Vector3 y, float limitValue) {
  return IsEqual(x.x, y.x, limitValue) && IsEqual(x.y, y.y, limitValue) && IsEqual(x.z, y.z, limitValue);
}

}  // namespace Fishing::Rod::RodUtils
