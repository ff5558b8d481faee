#pragma once

#include <unordered_map>
#include <vector>

#include "characters/controller.h"
#include "engine/world/node.h"

namespace Core::CharacterX {

/// The nodes that scripts have attached to a character. An index holds until Dispose.
class FunctionObjectsCtrl final : public engine::Object, public IDispose {
 public:
  explicit FunctionObjectsCtrl(Ref<engine::Transform> parent = nullptr) : _ParentTransform(std::move(parent)) {}

  /// Moves it to the parent's origin at scale one, turned as it was. One that is attached already is left alone.
  int AddFunctionObject(engine::Node& go);
  Ref<engine::Node> GetFunctionObject(int index) const;
  void Dispose() override;

 private:
  std::vector<Ref<engine::Node>> _FuncObjList;
  /// Each one's index by its instance id, which no other node ever has, so that finding one costs the same however
  /// many there are.
  std::unordered_map<int, int> _FuncObjIndex;
  Ref<engine::Transform> _ParentTransform;
};

}  // namespace Core::CharacterX
