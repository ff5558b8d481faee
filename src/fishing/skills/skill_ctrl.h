#pragma once

#include <vector>

#include "fishing/skills/skill_base.h"
#include "fishing/view/base_object.h"

namespace Fishing {

/// The skills of the view, by index. Its status stays Idle: the view initialises, pauses and disposes it with the
/// other parts but never hands it a status, and pausing does not stop a flying projectile.
class SkillCtrl final : public BaseObject {
 public:
  std::vector<engine::Ref<SkillBase>> _SkillList;  ///< May have holes.

  /// Outside the list, or at a hole, these do nothing.
  void BeginSkill(int index);
  void StopSkill(int index);
  void StopAllSkill();

 protected:
  void OnInit() override {}
  void OnDispose() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnReset() override {}
  void OnSetStatus(States::FISHING_STATUS, int) override {}
  void OnUpdateStatus() override {}

 private:
  SkillBase* At(int index) const;
};

}  // namespace Fishing
