/*
 * Describes the scrolling widgets and cell groups to a type registry. The scroll rectangles are
 * registered as a chain, GuiScrollRect, LoopScrollRect and LoopVerticalScroll, each naming the one
 * before as its base, so shared members are described once. The two cell groups get their common
 * members from a template instead. Some names carry a namespace prefix and others are bare, and a
 * lookup has to use the string exactly as given here.
 */
#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/core/views.h"
#include "ui/scroll/custom_layout_group.h"
#include "ui/scroll/fix_scroll_rect.h"
#include "ui/scroll/loop_vertical_scroll.h"
#include "ui/scroll/optimize_scroll_pixel_perfect.h"
#include "ui/scroll/scroll_item_index.h"

using namespace engine;
using namespace UI::UIComponent;

namespace {

// Registers a cell group straight over Widget, so the base class the row and the column share has
// no entry of its own. The description is returned so that a caller can chain members that only
// its group has.
template <class Group>
Description<Group> DescribeCells(Types& types, std::string_view name) {
  Description<Group> group = types.Component<Group, Widget>(name);
  group.Member("cellSize", &Group::cellSize)
      .Member("space", &Group::space)
      .Member("orgGo", &Group::orgGo)
      .Method("ShowCell", &Group::ShowCell)
      .Method("AddCell", &Group::AddCell)
      .Method("GetCell", &Group::GetCell)
      .Method("InitSelf", &Group::InitSelf);
  return group;
}

}  // namespace

void UI::RegisterScrollTypes(Types& types) {
  // All six layout sizes of a scroll rectangle read as -1, whatever its state, so one lambda
  // serves them.
  const auto none = [](GuiScrollRect&) { return -1.f; };
  // Rebuild has more than one form, and a bare member pointer would be ambiguous; Overload<int>
  // picks the one that takes an int.
  types.Component<GuiScrollRect, Scroller>("UI.UIComponent.GuiScrollRect")
      .ReplaceableEvent("onValueChanged", &GuiScrollRect::onValueChanged)
      .ReadOnly("minWidth", none)
      .ReadOnly("preferredWidth", none)
      .ReadOnly("flexibleWidth", none)
      .ReadOnly("minHeight", none)
      .ReadOnly("preferredHeight", none)
      .ReadOnly("flexibleHeight", none)
      .ReadOnly("layoutPriority", &GuiScrollRect::layoutPriority)
      .Method("Rebuild", Overload<int>(&GuiScrollRect::Rebuild))
      .Method("LayoutComplete", &GuiScrollRect::LayoutComplete)
      .Method("GraphicUpdateComplete", &GuiScrollRect::GraphicUpdateComplete)
      .Method("IsActive", &GuiScrollRect::IsActive)
      .Method("CalculateLayoutInputHorizontal", &GuiScrollRect::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &GuiScrollRect::CalculateLayoutInputVertical)
      .Method("SetLayoutHorizontal", &GuiScrollRect::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &GuiScrollRect::SetLayoutVertical);

  // ItemGoList is handed out as a view built anew for each read from the scroll and its list. The
  // property is read-only, so the list as a whole cannot be replaced through it.
  types.Component<LoopScrollRect, GuiScrollRect>("UI.UIComponent.LoopScrollRect")
      .Member("totalItemCount", &LoopScrollRect::totalItemCount)
      .Member("maxLoopUsedCount", &LoopScrollRect::maxLoopUsedCount)
      .ReadOnly("ItemGoList",
                [](LoopScrollRect& self) { return std::make_shared<ListViewOf<Ref<Node>>>(self, self.ItemGoList()); })
      .Method("SetItemIndexCallback", &LoopScrollRect::SetItemIndexCallback)
      .Method("CreateRangeItems", &LoopScrollRect::CreateRangeItems)
      .Method("UpdateItemsIndices", &LoopScrollRect::UpdateItemsIndices)
      .Method("RemoveItem", &LoopScrollRect::RemoveItem)
      .Method("RemoveItemAt", &LoopScrollRect::RemoveItemAt)
      .Method("OnBeginDrag", &LoopScrollRect::OnBeginDrag)
      .Method("OnDrag", &LoopScrollRect::OnDrag);
  // Adds no members; what it offers by name comes from LoopScrollRect and GuiScrollRect.
  types.Component<LoopVerticalScroll, LoopScrollRect>("UI.UIComponent.LoopVerticalScroll");

  types.Component<LoopScrollObjectPool>("UI.UIComponent.LoopScrollObjectPool")
      .Method("AddToPool", &LoopScrollObjectPool::AddToPool)
      .Method("PopFromPool", &LoopScrollObjectPool::PopFromPool);
  // Index is bound to a getter and a setter, so that a write runs SetIndex, while srcItemName is
  // bound as a plain data member.
  types.Component<ScrollItemIndex>("ScrollItemIndex")
      .Member("srcItemName", &ScrollItemIndex::srcItemName)
      .Property("Index", &ScrollItemIndex::Index, &ScrollItemIndex::SetIndex)
      .Method("ResetIndex", &ScrollItemIndex::ResetIndex);

  DescribeCells<CustomHorizontalLayoutGroup>(types, "CustomHorizontalLayoutGroup");
  // The column alone has GetIndex and GetHeight, chained here onto the shared description.
  DescribeCells<CustomVerticalLayoutGroup>(types, "CustomVerticalLayoutGroup")
      .Method("GetIndex", &CustomVerticalLayoutGroup::GetIndex)
      .Method("GetHeight", &CustomVerticalLayoutGroup::GetHeight);
  // The click handlers are not bound by name: OnStart connects them to btnLeft and btnRight
  // itself.
  types.Component<FixScrollRect, Widget>("FixScrollRect")
      .Member("btnLeft", &FixScrollRect::btnLeft)
      .Member("btnRight", &FixScrollRect::btnRight)
      .Member("RunCount", &FixScrollRect::RunCount)
      .Member("moveSpeed", &FixScrollRect::moveSpeed)
      .Field("showCount", &FixScrollRect::showCount)
      .Method("InitCellList", &FixScrollRect::InitCellList)
      .Method("AddCells", &FixScrollRect::AddCells)
      .Method("Add", &FixScrollRect::Add)
      .Method("SetButtonEnable", &FixScrollRect::SetButtonEnable)
      .Method("OnEndDrag", &FixScrollRect::OnEndDrag);

  types.Component<OptimizeScrollPixelPerfect, Widget>("UI.UIComponent.OptimizeScrollPixelPerfect");
}
