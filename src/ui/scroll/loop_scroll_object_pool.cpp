#include "ui/scroll/loop_scroll_object_pool.h"

namespace UI::UIComponent {

void LoopScrollObjectPool::OnCreate() {
  engine::Node& container = engine::Node::Create(node().name + "_Pool");
  container.SetParent(node().parent());
  container.transform().SetLocalScale({1, 1, 1});
  container.transform().SetLocalPosition({});
  container.SetActive(true);
  _poolContainerGo = container;
  _poolTransform = container.transform();
}

void LoopScrollObjectPool::AddToPool(const engine::Ref<engine::Node>& item) {
  if (!item || !_pooledIds.insert(item->instanceId()).second) return;
  _itemGoPool.emplace_back(item, item->instanceId());
  // The container stays where the list was made, which need not be under the canvas that the list ends up in, so a
  // pooled item keeps its own placement rather than its place in the world: it comes back as it left.
  if (_poolContainerGo) item->SetParent(_poolContainerGo, engine::Keep::LocalPose);
  engine::Vector3 local = item->transform().localPosition();
  if (local.z != 0) {
    local.z = 0;
    item->transform().SetLocalPosition(local);
  }
  item->SetActive(false);
}

void LoopScrollObjectPool::OnDestroy() {
  _itemGoPool.clear();
  _pooledIds.clear();
}

engine::Ref<engine::Node> LoopScrollObjectPool::PopFromPool() {
  // An item that something else destroyed is no use to anyone.
  while (!_itemGoPool.empty()) {
    auto [item, id] = std::move(_itemGoPool.back());
    _itemGoPool.pop_back();
    _pooledIds.erase(id);
    if (item) return item;
  }
  return nullptr;
}

}  // namespace UI::UIComponent
