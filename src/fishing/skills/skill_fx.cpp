/*
 * Shows the effect's node on `Begin`, counts `tick` down each update and hides it at zero.
 */
#include "fishing/skills/skill_fx.h"

#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Fishing {

void SkillFX::Begin() {
  tick = time;
  node().SetActive(true);
}

void SkillFX::Stop() { node().SetActive(false); }

void SkillFX::OnUpdate() {
  tick -= engine::Time().deltaTime();
  if (tick <= 0) Stop();
}

}  // namespace Fishing
