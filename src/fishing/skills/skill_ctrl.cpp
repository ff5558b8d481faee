/*
 * Reaches each skill through `At`, so holes and bad indices are skipped.
 */
#include "fishing/skills/skill_ctrl.h"

namespace Fishing {

void SkillCtrl::BeginSkill(int index) {
  if (SkillBase* skill = At(_SkillList, index)) skill->Fire();
}

void SkillCtrl::StopSkill(int index) {
  if (SkillBase* skill = At(_SkillList, index)) skill->Stop();
}

void SkillCtrl::StopAllSkill() {
  for (int i = 0; i < std::ssize(_SkillList); ++i) StopSkill(i);
}

void SkillCtrl::OnDispose() {
  for (int i = 0; i < std::ssize(_SkillList); ++i) {
    // A skill's own `Dispose` decides what disposal means, which need not equal `Stop`.
    if (SkillBase* skill = At(_SkillList, i)) skill->Dispose();
  }
}

}  // namespace Fishing
