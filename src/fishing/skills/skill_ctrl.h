#pragma once

#include <vector>

#include "fishing/skills/prepared_list_part.h"
#include "fishing/skills/skill_base.h"

namespace Fishing {

/// The skills of the view, by index. Its status stays Idle: the view initialises, pauses and disposes it with the
/// other parts but never hands it a status, and pausing does not stop a flying projectile.
class SkillCtrl final : public PreparedListPart<SkillBase> {
 public:
  std::vector<engine::Ref<SkillBase>> _SkillList;  ///< May have holes.

  /// Outside the list, or at a hole, these do nothing.
  void BeginSkill(int index);
  void StopSkill(int index);
  void StopAllSkill();

 protected:
  void OnDispose() override;
};

}  // namespace Fishing
