#pragma once

#include <vector>

#include "fishing/skills/buff_base.h"
#include "fishing/skills/prepared_list_part.h"

namespace Fishing {

/// The buffs of the view, by index. Like the skills it keeps the status Idle, and pausing the view leaves a running
/// buff running; disposing the view stops them all.
class BuffCtrl final : public PreparedListPart<BuffBase> {
 public:
  std::vector<engine::Ref<BuffBase>> _BuffList;  ///< May have holes.

  /// Outside the list, or at a hole, these do nothing.
  void StartBuff(int index, engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale,
                 float time);
  void StopBuff(int index);
  void ClearAllBuff();

 protected:
  void OnDispose() override { ClearAllBuff(); }
};

}  // namespace Fishing
