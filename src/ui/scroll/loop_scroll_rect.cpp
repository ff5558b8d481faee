/*
 * Keeps a small set of item objects moving round a long list, along an axis that the derived kind
 * supplies. Each frame OnUpdate compares the content's ends with the view's and runs at most one
 * of the two fill steps, which may add an item at the open end and then return one from the far
 * end to the pool. What is shown is held in three places that have to change together: the
 * content's active children, _itemGoList and _activeChildCount. Shifts of the content gather in
 * _dragOffset until OnDrag folds them into the drag.
 */
#include "ui/scroll/loop_scroll_rect.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/world/template.h"
#include "ui/scroll/scroll_item_index.h"

namespace UI::UIComponent {

using engine::Node;
using engine::Ref;

void LoopScrollRect::OnCreate() {
  _t = rect();
  // Without a template there is no pool either, and CreateRangeItems then does nothing.
  if (!content || content->node().childCount() == 0) return;
  // The template is looked up once, here, because NewItemAtStart later puts items in front of it
  // and it is then no longer child 0.
  _originPrefabItem = content->node().GetChild(0).rect();
  _objectPool = node().AddComponent<LoopScrollObjectPool>();
}

void LoopScrollRect::OnDestroy() { _itemIndexCallback = nullptr; }

// Runs before the scroller's late step, so that a shift made here is already folded in when that measures velocity.
void LoopScrollRect::OnUpdate() {
  if (_activeChildCount < maxLoopUsedCount) {
    // Dropping below the limit arms the one-frame wait again, so the next full batch also gets its
    // layout before it is measured.
    _isFirstReachMaxUsedCount = false;
    return;
  }
  // The items of the first full batch have not been laid out yet.
  if (!_isFirstReachMaxUsedCount) {
    _isFirstReachMaxUsedCount = true;
    return;
  }
  if (!content) return;
  _contentWorldCorners = content->WorldCorners();
  // The view is measured once and its corners are kept; the content's are read anew on each pass.
  if (!_isInitViewWorldCorners) {
    _viewWorldCorners = viewRect().WorldCorners();
    _isInitViewWorldCorners = true;
  }
  // Corner 2 is the top right and corner 0 the bottom left, so on a vertical axis this is the
  // content's height.
  const float extent = GetPosAxis(_contentWorldCorners[2]) - GetPosAxis(_contentWorldCorners[0]);
  if (extent == 0) return;
  const float viewTop = GetPosAxis(_viewWorldCorners[2]);
  const float viewBottom = GetPosAxis(_viewWorldCorners[0]);
  // With a view from 0 to 600 and a vertical content at 650, 640 high with a top padding of 10,
  // the first item begins at 640, which is not below 600, so there is no gap at the start. The
  // content ends at 650 - 640 = 10, above the view's bottom at 0, so the end is filled.
  if (GetPosAxis(GetContentSubtractPaddingWorldPos()) < viewTop) {
    FillGapAtStart(viewBottom);
  } else if (viewBottom < GetPosAxis(content->transform().position()) - extent) {
    FillGapAtEnd(viewTop);
  }
}

void LoopScrollRect::FillGapAtStart(float viewBottom) {
  const Ref<Node> first = GetFirstItemGo();
  if (!first) return;
  // Logical item 0 has nothing before it, so no item is added there, but a surplus item at the end
  // can still be returned below.
  if (GetScrollItemIndexCom(*first).Index() >= 1) NewItemAtStart();
  // With a limit of 6, the seventh item makes a removal due. The last item goes only when its
  // position is below the view; otherwise the list stays one over the limit for now.
  if (_activeChildCount <= maxLoopUsedCount) return;
  const Ref<Node> last = GetLastItemGo();
  if (last && GetPosAxis(last->transform().position()) < viewBottom) RemoveItem(last, true);
}

void LoopScrollRect::FillGapAtEnd(float viewTop) {
  const Ref<Node> last = GetLastItemGo();
  if (!last) return;
  if (GetScrollItemIndexCom(*last).Index() < totalItemCount - 1) NewItemAtEnd();
  if (_activeChildCount <= maxLoopUsedCount) return;
  const Ref<Node> first = GetFirstItemGo();
  if (!first) return;
  // Corner 0 is the item's lower edge. While that is below the view's top, part of the item still
  // shows, so it is kept and the log asks for a larger maxLoopUsedCount.
  if (GetPosAxis(first->rect()->WorldCorners()[0]) < viewTop) {
    engine::LogError("设置的最大可循环用的item的数量较少，请再调大些MaxLoopUsedCount的值！ child name = " +
                     first->name);
    return;
  }
  RemoveItem(first, false);
  // The item is in the pool by now, but the Ref still reaches it and its length can be read.
  // Taking it away moves the rest up by that length, so the content goes back by the same amount:
  // an item of 80 with a gap of 5 gives a shift of 85.
  const engine::Vector2 shift = GetVector(GetSize(first));
  content->SetAnchoredPosition(content->anchoredPosition() - shift);
  UpdatePrevData();
  _dragOffset -= shift;
}

Ref<Node> LoopScrollRect::NewItemAtStart() {
  // Read before the new item exists: on an empty list the new object would itself be found as the
  // first active child and lend its unset index.
  const Ref<Node> first = GetFirstItemGo();
  const int firstIndex = first ? GetScrollItemIndexCom(*first).Index() : 0;
  const Ref<Node> item = InstantiateNextItem();
  // This puts the item ahead of the inactive template too, which does no harm to the order because
  // the searches for the first and last item skip inactive children.
  item->SetAsFirstSibling();
  const engine::Vector2 shift = GetVector(GetSize(item));
  content->SetAnchoredPosition(content->anchoredPosition() + shift);
  _dragOffset += shift;
  UpdatePrevData();
  const int index = first ? engine::WrappingAdd(firstIndex, -1) : 0;
  GetScrollItemIndexCom(*item).SetIndex(index);
  _itemGoList.insert(_itemGoList.begin(), item);
  Announce(item, index);
  return item;
}

Ref<Node> LoopScrollRect::NewItemAtEnd() {
  // The new item becomes the last active child as soon as it is made, so the old last index has to
  // be read first.
  const Ref<Node> last = GetLastItemGo();
  const int lastIndex = last ? GetScrollItemIndexCom(*last).Index() : 0;
  const Ref<Node> item = InstantiateNextItem();
  const int index = last ? engine::WrappingAdd(lastIndex, 1) : 0;
  GetScrollItemIndexCom(*item).SetIndex(index);
  _itemGoList.push_back(item);
  Announce(item, index);
  return item;
}

// Runs after the index and the list entry are set, and raises the count before the call, so a
// callback that reads the list finds the new item already counted.
void LoopScrollRect::Announce(const Ref<Node>& item, int index) {
  ++_activeChildCount;
  _itemIndexCallback(item, index);
}

Ref<Node> LoopScrollRect::InstantiateNextItem() {
  // A missing template is an error here, even when the pool could have supplied an item.
  const Node& prefab = engine::Require(_originPrefabItem).node();
  Ref<Node> item = _objectPool ? _objectPool->PopFromPool() : nullptr;
  if (item) {
    // The name is put back to the template's below, and SetIndex skips an unchanged index. An item
    // that was "Row_7" and gets index 7 again would stay "Row" without this reset.
    GetScrollItemIndexCom(*item).ResetIndex();
  } else {
    item = engine::Instantiate(prefab);
  }
  item->name = prefab.name;
  item->SetParent(content->node(), engine::Keep::LocalPose);
  item->SetAsLastSibling();
  // Pooled items come back inactive, and an inactive child would not be found as the first or last
  // item.
  item->SetActive(true);
  return item;
}

// Adds the tag on first use, so a template need not carry one. The template's name goes in before
// SetIndex builds a name from it.
ScrollItemIndex& LoopScrollRect::GetScrollItemIndexCom(Node& item) const {
  if (const Ref<ScrollItemIndex> found = item.GetComponent<ScrollItemIndex>()) return *found;
  ScrollItemIndex& added = item.AddComponent<ScrollItemIndex>();
  if (_originPrefabItem) added.srcItemName = _originPrefabItem->node().name;
  return added;
}

// Any active child of the content counts as an item, so the template has to stay inactive.
Ref<Node> LoopScrollRect::GetFirstItemGo() const {
  if (!content) return nullptr;
  const auto children = content->node().children();
  const auto found = std::ranges::find_if(children, &Node::activeSelf);
  return found == children.end() ? nullptr : Ref<Node>(**found);
}

Ref<Node> LoopScrollRect::GetLastItemGo() const {
  if (!content) return nullptr;
  const auto children = content->node().children();
  const auto found = std::ranges::find_if(children.rbegin(), children.rend(), &Node::activeSelf);
  return found == children.rend() ? nullptr : Ref<Node>(**found);
}

void LoopScrollRect::RemoveItem(const Ref<Node>& item, bool isFindFromLastIndex) {
  auto at = _itemGoList.end();
  if (isFindFromLastIndex) {
    const auto last = std::ranges::find(_itemGoList.rbegin(), _itemGoList.rend(), item);
    // The base of a reverse iterator is one place past its element: a match at position 5 of 6 has
    // end() as its base, and one step back gives 5 again.
    if (last != _itemGoList.rend()) at = std::prev(last.base());
  } else {
    at = std::ranges::find(_itemGoList, item);
  }
  // Checked before anything is changed, so a throw leaves the list, the pool and the count as they
  // were.
  if (!item || at == _itemGoList.end()) {
    throw engine::ArgumentError("LoopScrollRect.RemoveItem: the object is not an item of the list");
  }
  _itemGoList.erase(at);
  if (_objectPool) _objectPool->AddToPool(item);
  --_activeChildCount;
}

void LoopScrollRect::RemoveItemAt(int index) {
  // A copy of the Ref, since its entry in the list is erased before the item is handed to the
  // pool.
  const Ref<Node> item = engine::At(_itemGoList, index);
  if (!item) return;
  _itemGoList.erase(_itemGoList.begin() + index);
  if (_objectPool) _objectPool->AddToPool(item);
  --_activeChildCount;
}

void LoopScrollRect::CreateRangeItems(int startIndex, int endIndex) {
  if (startIndex < 0 || startIndex >= endIndex || endIndex > maxLoopUsedCount) return;
  // maxLoopUsedCount is a public field and may be set above the cap, so passing the range test
  // does not keep endIndex below it.
  if (endIndex > kMaxItemObjects) {
    throw engine::RangeError(
        fmt::format("a list holds at most {} item objects, and {} were asked for", kMaxItemObjects, endIndex));
  }
  if (!content || !_originPrefabItem) return;
  for (int position = startIndex; position < endIndex; ++position) {
    // Positions that already have an item are skipped: with 4 items, a range of 0 to 6 adds two.
    // Indices follow the last item rather than the position, so on an empty list a range of 3 to 6
    // gives indices 0, 1 and 2.
    if (position >= static_cast<int>(_itemGoList.size())) NewItemAtEnd();
  }
}

// The position counts from the start of the list, not from itemGoStartIndex: with startIndex 10,
// itemGoStartIndex 2 and count 3, positions 2, 3 and 4 get 12, 13 and 14. The loop subtracts
// instead of adding up an end position, so a very large count cannot overflow.
void LoopScrollRect::UpdateItemsIndices(int startIndex, int itemGoStartIndex, int count) {
  const int size = static_cast<int>(_itemGoList.size());
  if (startIndex < 0 || itemGoStartIndex < 0 || itemGoStartIndex >= size) return;
  // Indices wrap round at 32 bits, as the scripts' integers do.
  for (int position = itemGoStartIndex; position - itemGoStartIndex < count && position < size; ++position) {
    if (const Ref<Node>& item = _itemGoList[position]) {
      GetScrollItemIndexCom(*item).SetIndex(engine::WrappingAdd(startIndex, position));
    }
  }
}

void LoopScrollRect::OnBeginDrag(engine::PointerEvent& event) {
  // Shifts made before the drag began are already part of where it starts.
  _dragOffset = {};
  GuiScrollRect::OnBeginDrag(event);
}

// An item added or removed at the start shifted the content; the drag goes on from where things are now, so the
// content does not jump back under the finger.
void LoopScrollRect::OnDrag(engine::PointerEvent& event) {
  // While the list is inactive the offset is kept, to be applied at the first drag step after it
  // is active again.
  if (_dragOffset != engine::Vector2() && IsActive()) {
    RebaseDrag(event);
    _dragOffset = {};
  }
  GuiScrollRect::OnDrag(event);
}

}  // namespace UI::UIComponent
