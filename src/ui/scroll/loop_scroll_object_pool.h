#pragma once

#include <unordered_set>
#include <utility>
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
  void OnDestroy() override;

  /// Each with its instance id, which no other node ever has, since one destroyed while it waits no longer tells it.
  std::vector<std::pair<engine::Ref<engine::Node>, int>> _itemGoPool;
  /// The same ids, so that asking whether an item waits costs the same however many do.
  std::unordered_set<int> _pooledIds;
  engine::Ref<engine::Node> _poolContainerGo;
  engine::Ref<engine::Transform> _poolTransform;
};

}  // namespace UI::UIComponent
