#include "characters/function_objects_ctrl.h"

#include <algorithm>

namespace Core::CharacterX {

int FunctionObjectsCtrl::AddFunctionObject(engine::Node& go) {
  const auto index = std::ranges::find(_FuncObjList, &go, &Ref<engine::Node>::get) - _FuncObjList.begin();
  if (index == std::ssize(_FuncObjList)) {
    go.transform().SetParent(_ParentTransform);
    go.transform().SetLocalPosition(Vector3::Zero());
    go.transform().SetLocalScale(Vector3::One());
    _FuncObjList.emplace_back(go);
  }
  return static_cast<int>(index);
}

Ref<engine::Node> FunctionObjectsCtrl::GetFunctionObject(int index) const {
  return index >= 0 && index < std::ssize(_FuncObjList) ? _FuncObjList[index] : nullptr;
}

void FunctionObjectsCtrl::Dispose() {
  _FuncObjList.clear();
  _ParentTransform = nullptr;
}

}  // namespace Core::CharacterX
