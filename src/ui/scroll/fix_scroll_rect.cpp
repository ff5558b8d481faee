/*
 * Slides a masked strip of cells until a cell's edge meets the mask's edge. OnCreate finds the
 * nodes and listens to the scroll view; OnStart lists the cells and connects the buttons. A press
 * takes the smaller of the remaining overhang and the distance to the chosen cell, and Slide
 * tweens the content by it. The button states come from the measured overhang in SetButtonEnable
 * and from the scroll position in SrollChang. The measuring relies on childList, in order from
 * left to right.
 */
#include "ui/scroll/fix_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

using engine::Node;
using engine::Ref;

void FixScrollRect::OnCreate() {
  goMask = node().FindChild("Mask");
  goContent = goMask ? goMask->FindChild("Content") : nullptr;
  if (!goContent) {
    engine::LogError("FixScrollRect: " + node().name + " has no Mask/Content");
    // The references stay empty after this, which is why later methods test goContent, rtMask or
    // rtContent before use.
    return;
  }
  rtMask = RectOf(*goMask);
  rtContent = RectOf(*goContent);
  gridCom = goContent->GetOrAddComponent<CustomHorizontalLayoutGroup>();
  scrollRect = goMask->GetOrAddComponent<engine::ScrollView>();
  scrollRect->onValueChanged.Add(engine::Callback<void(engine::Vector2)>(this, &FixScrollRect::SrollChang));
}

void FixScrollRect::OnStart() {
  // The cells have to be listed before SetButtonEnable, since an empty list measures as no
  // overhang and hides both buttons.
  InitCellList();
  if (btnRight) btnRight->onClick.Add(engine::Callback<>(this, &FixScrollRect::BtnRightClick));
  if (btnLeft) btnLeft->onClick.Add(engine::Callback<>(this, &FixScrollRect::BtnLeftClick));
  SetButtonEnable();
}

void FixScrollRect::InitCellList() {
  childList.clear();
  if (!goContent) return;
  for (Node* child : goContent->children()) {
    // While the strip itself is inactive, no child counts as active in the hierarchy and the list
    // stays empty.
    if (child->activeInHierarchy()) childList.emplace_back(*child);
  }
}

void FixScrollRect::AddCells(int count) {
  if (!goContent) return;
  // Limits the count to the children there are; a count of 0 or less adds nothing. The list is not
  // cleared first, as InitCellList does.
  count = std::min(count, goContent->childCount());
  for (int i = 0; i < count; ++i) childList.emplace_back(goContent->GetChild(i));
}

void FixScrollRect::Add(Node& object) {
  object.SetParent(engine::Require(goContent));
  childList.emplace_back(object);
  SetButtonEnable();
}

float FixScrollRect::CellWidth(int cell) const { return RectOf(engine::Require(childList[cell])).sizeDelta().x; }

double FixScrollRect::MaskX(int cell, float x) const {
  // Going through world space takes the content's current scroll into account. An x of 0 is the
  // cell's left edge, and its width is the right edge.
  const engine::Vector3 world = engine::Require(childList[cell]).transform().TransformPoint({x, 0, 0});
  return rtMask->InverseTransformPoint(world).x;
}

double FixScrollRect::GetMaxCanMove(bool left) const {
  if (childList.empty() || !rtMask) return 0;
  if (left) {
    const int last = static_cast<int>(childList.size()) - 1;
    // A last cell ending at 430 in a mask 320 wide leaves 110 to move.
    return std::max(0.0, MaskX(last, CellWidth(last)) - MaskWidth());
  }
  const double x = MaskX(0, 0);
  return x < 0 ? std::abs(x) : 0;
}

int FixScrollRect::GetNextFirst() const {
  if (!rtMask) return -1;
  const double run = RunCount;
  for (int i = 0; i < static_cast<int>(childList.size()); ++i) {
    const double step = CellWidth(i) + Space();
    // Tests where the cell would stand RunCount steps further left. With cells of 100, a gap of 10
    // and RunCount 1, cell 0 at x = 0 gives -110.01 and is passed over, while cell 1 at 110 gives
    // -0.01 and is taken. The 0.01 keeps a cell already on the edge from being chosen.
    const double x = MaskX(i, static_cast<float>(-run * CellWidth(i) - Space() * run)) - 0.01;
    if (x > -step && x <= step) return i;
  }
  return -1;
}

int FixScrollRect::GetNextEnd() const {
  if (!rtMask) return -1;
  const double run = RunCount, mask = MaskWidth();
  for (int i = static_cast<int>(childList.size()) - 1; i >= 0; --i) {
    const double step = CellWidth(i) + Space();
    // The mirror of GetNextFirst, from the last cell back. In a mask of 320, a cell at 220 gives
    // 430.01 and fails the limit of 430; the one at 110 gives 320.01 and is taken, for a move of
    // 320 - 210 = 110.
    const double x = MaskX(i, static_cast<float>(CellWidth(i) + run * CellWidth(i) + Space() * run)) + 0.01;
    if (x < mask + step && x >= mask - step) return i;
  }
  return -1;
}

double FixScrollRect::GetMoveDistance(bool left) const {
  if (left) {
    const int cell = GetNextFirst();
    return cell < 0 ? 0 : std::abs(MaskX(cell, 0));
  }
  const int cell = GetNextEnd();
  return cell < 0 ? 0 : std::abs(MaskWidth() - MaskX(cell, CellWidth(cell)));
}

// The left button moves the content left, towards negative x. With 60 left to move and the next
// edge 110 away, it slides by 60 and stops at the end.
void FixScrollRect::BtnLeftClick() { Slide(-static_cast<float>(std::min(GetMaxCanMove(true), GetMoveDistance(true)))); }

void FixScrollRect::BtnRightClick() {
  Slide(static_cast<float>(std::min(GetMaxCanMove(false), GetMoveDistance(false))));
}

void FixScrollRect::Slide(float move) {
  if (!rtContent) return;
  // Ends the scroll view's own motion first, so that it does not pull against the tween.
  if (scrollRect) scrollRect->StopMovement();
  namespace tween = engine::tween;
  const float target = rtContent->localPosition().x + move;
  // The duration follows from the distance, so the speed stays the same: 110 units at 100 a second
  // take 1.1 seconds. Unscaled time keeps the slide independent of the game's time scale.
  tween::To(tween::Axis(tween::LocalPosition(*rtContent), 0), target, std::abs(move) / moveSpeed)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled();
}

void FixScrollRect::SetButtonEnable() {
  if (btnLeft) btnLeft->node().SetActive(!(GetMaxCanMove(true) < 0.01));
  if (btnRight) btnRight->node().SetActive(!(GetMaxCanMove(false) < 0.01));
}

// Only the end that was reached says anything about the other button.
void FixScrollRect::SrollChang(engine::Vector2 position) {
  const double x = position.x;
  // A position of 0.005 hides the right button and shows the left, 0.995 does the reverse, and 0.5
  // shows both.
  if (x != 0 && x != 1) {
    if (btnRight) btnRight->node().SetActive(!(x < 0.01));
    if (btnLeft) btnLeft->node().SetActive(!(x > 0.99));
  } else if (x == 0) {
    if (btnRight) btnRight->node().SetActive(false);
  } else if (btnLeft) {
    btnLeft->node().SetActive(false);
  }
}
