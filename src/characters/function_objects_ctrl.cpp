/*
 * Attaches nodes to one parent and hands out their list positions as handles, with a map from
 * instance id to position that makes a repeated call give the first index again.
 */
#include "characters/function_objects_ctrl.h"

namespace Core::CharacterX {

int FunctionObjectsCtrl::AddFunctionObject(engine::Node& go) {
  if (const auto found = _FuncObjIndex.find(go.instanceId()); found != _FuncObjIndex.end()) return found->second;
  go.transform().SetParent(_ParentTransform);
  go.transform().SetLocalPosition(Vector3::Zero());
  go.transform().SetLocalScale(Vector3::One());
  const auto index = static_cast<int>(_FuncObjList.size());
  _FuncObjList.emplace_back(go);
  _FuncObjIndex.emplace(go.instanceId(), index);
  return index;
}

Ref<engine::Node> FunctionObjectsCtrl::GetFunctionObject(int index) const {
  return index >= 0 && index < std::ssize(_FuncObjList) ? _FuncObjList[index] : nullptr;
}

void FunctionObjectsCtrl::Dispose() {
  // The nodes are not destroyed, only let go, and earlier indices lose their meaning.
  _FuncObjList.clear();
  _FuncObjIndex.clear();
  _ParentTransform = nullptr;
}

}  // namespace Core::CharacterX
