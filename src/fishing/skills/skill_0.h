#pragma once

#include "fishing/skills/bullet.h"
#include "fishing/skills/skill_base.h"

namespace Fishing {

/// The projectile skill: its bullet flies to the target, and the hit goes to the scripts as C2L_FISHING_SKILL_HIT
/// with the skill's index.
class Skill_0 final : public SkillBase {
 public:
  engine::Ref<Fishing::Bullet> Bullet;

  void Dispose() override;
  void Fire() override;
  void Hit() override;
  void Stop() override;
};

}  // namespace Fishing
