#include "fishing/skills/buff_ctrl.h"

namespace Fishing {

BuffBase* BuffCtrl::At(int index) const {
  if (index < 0 || index >= std::ssize(_BuffList)) return nullptr;
  return _BuffList[index] ? _BuffList[index].get() : nullptr;
}

void BuffCtrl::StartBuff(int index, engine::Vector3 localPosition, engine::Vector3 localEulerAngles,
                         engine::Vector3 localScale, float time) {
  if (BuffBase* buff = At(index)) buff->StartBuff(localPosition, localEulerAngles, localScale, time);
}

void BuffCtrl::StopBuff(int index) {
  if (BuffBase* buff = At(index)) buff->StopBuff();
}

void BuffCtrl::ClearAllBuff() {
  for (int i = 0; i < std::ssize(_BuffList); ++i) StopBuff(i);
}

}  // namespace Fishing
