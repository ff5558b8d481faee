#pragma once

#include <array>
#include <vector>

#include "engine/core/callback.h"
#include "engine/widgets/layout/layout_group.h"
#include "ui/scroll/gui_scroll_rect.h"
#include "ui/scroll/loop_scroll_object_pool.h"

class ScrollItemIndex;

namespace UI::UIComponent {

/// A scroll list that shows `totalItemCount` logical items with about `maxLoopUsedCount` item objects. Each frame it
/// adds an item where a gap opens at an end of the view and returns the one that left the view at the other end to
/// the pool, shifting the content so that nothing visibly moves. Scripts fill an item when the index callback tells
/// them which logical item it now shows.
///
/// The content's first child is the item template, inactive; a kind of list says which axis it scrolls along.
class LoopScrollRect : public GuiScrollRect {
 public:
  using ItemIndexCallback = engine::Callback<void(const engine::Ref<engine::Node>& item, int index)>;

  int totalItemCount = 30;
  int maxLoopUsedCount = 6;

  /// In display order, the first at the top.
  std::vector<engine::Ref<engine::Node>>& ItemGoList() { return _itemGoList; }
  int activeChildCount() const { return _activeChildCount; }

  /// Replaces the earlier callback; an empty one clears it.
  void SetItemIndexCallback(ItemIndexCallback callback) { _itemIndexCallback = std::move(callback); }
  /// A list needs about as many item objects as its view shows, and each is a copy of the template: a range that
  /// reaches beyond this many is refused before anything is made.
  static constexpr int kMaxItemObjects = 10000;

  /// Adds items at the end for the list positions from `startIndex` up to `endIndex`, which must lie within
  /// 0 <= start < end <= `maxLoopUsedCount`; otherwise nothing happens. Throws a RangeError, having made nothing, when
  /// `endIndex` is above kMaxItemObjects.
  void CreateRangeItems(int startIndex, int endIndex);
  /// Gives the items from list position `itemGoStartIndex` on the indices `startIndex` + their position, without
  /// calling the callback.
  void UpdateItemsIndices(int startIndex, int itemGoStartIndex, int count);
  /// Returns the item to the pool. `isFindFromLastIndex` looks for its last entry in the list rather than its first.
  void RemoveItem(const engine::Ref<engine::Node>& item, bool isFindFromLastIndex);
  void RemoveItemAt(int index);

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;

 protected:
  /// Along the scroll axis: an item's length with the gap after it.
  virtual float GetSize(const engine::Ref<engine::Node>& item) const = 0;
  virtual float GetPosAxis(engine::Vector3 point) const = 0;
  virtual engine::Vector2 GetVector(float length) const = 0;
  virtual engine::Padding GetPadding() const = 0;
  /// The world point where the first item begins.
  virtual engine::Vector3 GetContentSubtractPaddingWorldPos() const = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Node> NewItemAtStart();
  engine::Ref<engine::Node> NewItemAtEnd();
  engine::Ref<engine::Node> InstantiateNextItem();
  ScrollItemIndex& GetScrollItemIndexCom(engine::Node& item) const;
  engine::Ref<engine::Node> GetFirstItemGo() const;
  engine::Ref<engine::Node> GetLastItemGo() const;
  void FillGapAtStart(float viewBottom);
  void FillGapAtEnd(float viewTop);
  void Announce(const engine::Ref<engine::Node>& item, int index);

  engine::Ref<engine::UiRect> _t;
  engine::Ref<engine::UiRect> _originPrefabItem;
  std::vector<engine::Ref<engine::Node>> _itemGoList;
  engine::Vector2 _dragOffset;
  int _activeChildCount = 0;
  engine::Ref<LoopScrollObjectPool> _objectPool;
  ItemIndexCallback _itemIndexCallback;
  std::array<engine::Vector3, 4> _contentWorldCorners{};
  std::array<engine::Vector3, 4> _viewWorldCorners{};
  bool _isInitViewWorldCorners = false;
  bool _isFirstReachMaxUsedCount = false;
};

}  // namespace UI::UIComponent
