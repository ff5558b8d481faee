/*
 * Turns two distances into a centre and a half width, so 10 and 6 give 8 ± 2, then rebuilds the
 * mesh once.
 */
#include "fishing/cast/area.h"

namespace Fishing {

void Area::SetRadiusAndAngle(float far, float near, float angle) {
  SetAngle(angle);
  SetRadius((far + near) / 2);
  _RadiusOffset = (far - near) / 2;
  Rebuild();
}

}  // namespace Fishing
