#include "fishing/line/line_fight_fx.h"

#include <algorithm>

#include "engine/world/transform.h"

namespace Fishing::Line {

bool LineFightFX::To(engine::Vector3 from, engine::Vector3 to, engine::Vector3 dir, float deltaTime) {
  tick += deltaTime;
  // Without a positive time, 0/0 would put the effect nowhere and it would never arrive.
  const float f = time > 0 ? 1 - std::max(0.f, time - tick) / time : 1;
  transform().SetPosition(from + dir * (f * engine::Distance(from, to)));
  return f >= 1;
}

}  // namespace Fishing::Line
