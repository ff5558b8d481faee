/*
 * Passes each call to the buff at the given index through `At`, which yields null for a bad index
 * or a hole, so that call does nothing.
 */
#include "fishing/skills/buff_ctrl.h"

namespace Fishing {

void BuffCtrl::StartBuff(int index, engine::Vector3 localPosition, engine::Vector3 localEulerAngles,
                         engine::Vector3 localScale, float time) {
  if (BuffBase* buff = At(_BuffList, index)) buff->StartBuff(localPosition, localEulerAngles, localScale, time);
}

void BuffCtrl::StopBuff(int index) {
  if (BuffBase* buff = At(_BuffList, index)) buff->StopBuff();
}

void BuffCtrl::ClearAllBuff() {
  for (int i = 0; i < std::ssize(_BuffList); ++i) StopBuff(i);
}

}  // namespace Fishing
