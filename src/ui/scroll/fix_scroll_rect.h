#pragma once

#include <vector>

#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroller.h"
#include "ui/scroll/custom_layout_group.h"

/// A horizontal strip of cells in a stock scroll view ("Mask", with "Content" below it), with a left and a right
/// button that slide the content to the next cell edge. A button hides while the content cannot move its way.
///
/// Distances are measured along x in the mask's space, and assume the mask's and the cells' pivots on their left edges.
class FixScrollRect : public engine::Widget {
 public:
  engine::Ref<engine::Button> btnLeft, btnRight;
  /// How many cells a press advances.
  int RunCount = 1;
  /// Units a second of the slide.
  float moveSpeed = 100;
  int showCount = 0;

  /// Lists the content's children that are active in the hierarchy.
  void InitCellList();
  /// Lists the first `count` children of the content too.
  void AddCells(int count);
  /// Moves the object into the content, keeping where it is in the world, and lists it; the layout does not place it.
  void Add(engine::Node& object);
  void SetButtonEnable();
  virtual void OnEndDrag(engine::PointerEvent& /*event*/) {}

  void BtnLeftClick();
  void BtnRightClick();
  /// Follows the scroll view's normalized position.
  void SrollChang(engine::Vector2 position);

  /// How far the content overhangs the mask on the right (`left`) or on the left.
  double GetMaxCanMove(bool left) const;
  double GetMoveDistance(bool left) const;
  int GetNextFirst() const;
  int GetNextEnd() const;

  const std::vector<engine::Ref<engine::Node>>& cells() const { return childList; }

 private:
  void OnCreate() override;
  void OnStart() override;

  /// x in the mask's space of a point given in the cell's own space.
  double MaskX(int cell, float x) const;
  float CellWidth(int cell) const;
  float MaskWidth() const { return rtMask ? rtMask->sizeDelta().x : 0; }
  float Space() const { return gridCom ? gridCom->space : 0; }
  void Slide(float move);

  engine::Ref<engine::Node> goMask, goContent;
  engine::Ref<engine::UiRect> rtMask, rtContent;
  std::vector<engine::Ref<engine::Node>> childList;
  engine::Ref<CustomHorizontalLayoutGroup> gridCom;
  engine::Ref<engine::ScrollView> scrollRect;
};
