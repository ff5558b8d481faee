#pragma once

#include "engine/world/component.h"

namespace Fishing {

/// One of the angler's skills as the view shows it. The scripts decide what a skill does to the fight; a skill only
/// plays and reports its hit.
class SkillBase : public engine::Component {
 public:
  int Skill_Index = 0;  ///< The number that the scripts know it by.

  virtual void Dispose() = 0;
  virtual void Fire() = 0;
  /// Its projectile has arrived.
  virtual void Hit() = 0;
  virtual void Stop() = 0;
};

}  // namespace Fishing
