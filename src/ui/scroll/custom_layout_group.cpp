/*
 * Lays cells out along one axis with a running position, endPos. GenericCell sets a cell's size
 * and corner, places it at endPos, moves endPos on through EndAfter and has Resize fit the group.
 * ShowCell starts again from 0, walks over the listed cells where they already stand, and has
 * CreateCell copy the template once the list runs out. Both kinds of group share cellList and
 * endPos, and differ in when they hide cells and resize.
 */
#include "ui/scroll/custom_layout_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/world/template.h"

using engine::Node;
using engine::Ref;
using engine::UiRect;
using engine::Vector2;

UiRect& RectOf(Node& node) {
  const Ref<UiRect> rect = node.rect();
  return rect ? *rect : node.AddComponent<UiRect>();
}

void CustomLayoutGroup::InitSelf() { rect().SetPivot({0, 1}); }

void CustomLayoutGroup::InitChild(bool activeOnly) {
  // Both are reset so that a repeated listing, as the column does on each enable, starts from the
  // corner rather than after the old cells.
  endPos = 0;
  cellList.clear();
  for (Node* child : node().children()) {
    if (!activeOnly || child->activeSelf()) cellList.push_back(RectOf(*child));
  }
  for (const Ref<UiRect>& cell : cellList) GenericCell(*cell);
}

// With cells of 100 and a gap of 10, a row cell at x = 110 gives 220 and a column cell at y = -110
// gives -220. It reads where the cell stands now, so a cell moved by other code shifts what
// follows.
float CustomLayoutGroup::EndAfter(const UiRect& cell) const {
  return axis_ == 0 ? cell.anchoredPosition().x + cellSize.x + space : cell.anchoredPosition().y - cellSize.y - space;
}

void CustomLayoutGroup::GenericCell(UiRect& cell) {
  cell.SetSizeDelta(cellSize);
  cell.SetPivot({0, 1});
  cell.SetAnchorMin({0, 1});
  cell.SetAnchorMax({0, 1});
  cell.SetAnchoredPosition(axis_ == 0 ? Vector2{endPos, 0} : Vector2{0, endPos});
  endPos = EndAfter(cell);
  Resize();
}

void CustomLayoutGroup::Resize() {
  UiRect& own = rect();
  const Vector2 size = own.sizeDelta();
  // endPos includes the gap after the last cell, which is taken off here. Three cells of 100 with
  // a gap of 10 end at 330 in a row and -330 in a column, and both give 320. The other axis keeps
  // its size.
  own.SetSizeDelta(axis_ == 0 ? Vector2{endPos - space, size.y} : Vector2{size.x, std::abs(endPos + space)});
}

// The object uses up the place at endPos, but a later ShowCell starts from 0 and neither counts
// nor hides it.
void CustomLayoutGroup::AddCell(Node& object) {
  object.SetParent(node(), engine::Keep::LocalPose);
  GenericCell(RectOf(object));
}

Ref<Node> CustomLayoutGroup::GetCell(int index) const {
  const Ref<UiRect>& cell = engine::At(cellList, index);
  return cell ? Ref<Node>(cell->node()) : nullptr;
}

void CustomLayoutGroup::CheckShown(int count) const {
  if (count > kMaxCells) {
    throw engine::RangeError(fmt::format("a group holds at most {} cells, and {} were asked for", kMaxCells, count));
  }
  // Each copy of a template that holds the group would hold every cell made so far.
  if (count > static_cast<int>(cellList.size()) && orgGo && node().IsChildOf(*orgGo)) {
    throw engine::ArgumentError("the cell template cannot be the group or hold it");
  }
}

// Without a template there is nothing to make the missing cells from.
void CustomLayoutGroup::CreateCell() {
  Node& copy = engine::Instantiate(engine::Require(orgGo));
  copy.SetActive(true);
  UiRect& cell = RectOf(copy);
  cellList.push_back(cell);
  // The parent comes first because the anchors set by GenericCell refer to it. The scale is then
  // set to 1, whatever the template's was.
  copy.SetParent(node(), engine::Keep::LocalPose);
  copy.transform().SetLocalScale({1, 1, 1});
  GenericCell(cell);
}

void CustomHorizontalLayoutGroup::ShowCell(int count) {
  CheckShown(count);
  endPos = 0;
  for (const Ref<UiRect>& cell : cellList) {
    if (cell) cell->node().SetActive(false);
  }
  for (int i = 0; i < count; ++i) {
    if (i >= static_cast<int>(cellList.size())) {
      CreateCell();
      continue;
    }
    UiRect& cell = engine::Require(cellList[i]);
    cell.node().SetActive(true);
    // Moving endPos over cells that are already placed lets the first new copy land right behind
    // them.
    endPos = EndAfter(cell);
  }
}

void CustomVerticalLayoutGroup::ShowCell(int count) {
  CheckShown(count);
  endPos = 0;
  // Taken before copies are made, so the hiding loop below leaves new cells alone. With 3 listed
  // and a count of 5, cells 3 and 4 are created and none is hidden; with a count of 1, cells 1 and
  // 2 are hidden.
  const int listed = static_cast<int>(cellList.size());
  for (int i = 0; i < count; ++i) {
    if (i > listed - 1) {
      CreateCell();
      continue;
    }
    UiRect& cell = engine::Require(cellList[i]);
    cell.node().SetActive(true);
    endPos = EndAfter(cell);
  }
  // Reused cells do not pass through GenericCell, so the height has to be set here for the column
  // to shrink.
  Resize();
  // A count below 0 shows no cell, and hides them all.
  for (int i = std::max(count, 0); i < listed; ++i) {
    if (cellList[i]) cellList[i]->node().SetActive(false);
  }
}

int CustomVerticalLayoutGroup::GetIndex(const Ref<Node>& object) const {
  for (std::size_t i = 0; i < cellList.size(); ++i) {
    if (object && cellList[i] && &cellList[i]->node() == object.get()) return static_cast<int>(i);
  }
  return -1;
}

float CustomVerticalLayoutGroup::GetHeight() const { return std::abs(endPos + space); }
