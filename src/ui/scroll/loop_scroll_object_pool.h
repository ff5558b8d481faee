#pragma once

#include <vector>

#include "engine/world/node.h"

namespace UI::UIComponent {

/// The spare item objects of a recycling list, kept inactive under a container beside the list, with their own local
/// placement. Last in, first out.
class LoopScrollObjectPool : public engine::Component {
 public:
  /// Does nothing for an item that is already in the pool.
  void AddToPool(const engine::Ref<engine::Node>& item);
  /// Empty when the pool is.
  engine::Ref<engine::Node> PopFromPool();

  int count() const { return static_cast<int>(_itemGoPool.size()); }
  const engine::Ref<engine::Node>& container() const { return _poolContainerGo; }

 private:
  void OnCreate() override;
  void OnDestroy() override { _itemGoPool.clear(); }

  std::vector<engine::Ref<engine::Node>> _itemGoPool;
  engine::Ref<engine::Node> _poolContainerGo;
  engine::Ref<engine::Transform> _poolTransform;
};

}  // namespace UI::UIComponent
