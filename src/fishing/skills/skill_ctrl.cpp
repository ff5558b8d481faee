#include "fishing/skills/skill_ctrl.h"

namespace Fishing {

SkillBase* SkillCtrl::At(int index) const {
  if (index < 0 || index >= std::ssize(_SkillList)) return nullptr;
  return _SkillList[index] ? _SkillList[index].get() : nullptr;
}

void SkillCtrl::BeginSkill(int index) {
  if (SkillBase* skill = At(index)) skill->Fire();
}

void SkillCtrl::StopSkill(int index) {
  if (SkillBase* skill = At(index)) skill->Stop();
}

void SkillCtrl::StopAllSkill() {
  for (int i = 0; i < std::ssize(_SkillList); ++i) StopSkill(i);
}

void SkillCtrl::OnDispose() {
  for (int i = 0; i < std::ssize(_SkillList); ++i) {
    if (SkillBase* skill = At(i)) skill->Dispose();
  }
}

}  // namespace Fishing
