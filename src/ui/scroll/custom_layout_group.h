#pragma once

#include <vector>

#include "engine/widgets/widget.h"

/// The node's rectangle, added when it has a plain transform.
engine::UiRect& RectOf(engine::Node& node);

/// Places cells of one fixed size in a line with a fixed gap, each by its top-left corner from the group's top-left,
/// makes missing cells from `orgGo`, shows or hides cells by count and sizes the group to them. The row and the column
/// share this; they differ in the axis and in when they list their children.
class CustomLayoutGroup : public engine::Widget {
 public:
  engine::Vector2 cellSize;
  float space = 0;
  engine::Ref<engine::Node> orgGo;

  static constexpr int kMaxCells = 10000;

  /// Shows the first `count` cells, copying `orgGo` for those that are missing; a count below 0 shows none. Having
  /// changed nothing, throws a RangeError for a count above kMaxCells and an ArgumentError when a cell is missing and
  /// `orgGo` is the group's node or holds it.
  virtual void ShowCell(int count) = 0;
  /// Places the object as the next cell, under the group; it does not become one of the listed cells.
  void AddCell(engine::Node& object);
  engine::Ref<engine::Node> GetCell(int index) const;
  /// Gives the group its pivot on its top-left corner.
  void InitSelf();

  const std::vector<engine::Ref<engine::UiRect>>& cells() const { return cellList; }
  float nextPosition() const { return endPos; }

 protected:
  explicit CustomLayoutGroup(int axis) : axis_(axis) {}

  /// Lists the children (all, or only the active ones) and places them in order from the start.
  void InitChild(bool activeOnly);
  void GenericCell(engine::UiRect& cell);
  /// Where the cell after `cell` goes, without moving it.
  float EndAfter(const engine::UiRect& cell) const;
  /// Refuses what ShowCell must not begin.
  void CheckShown(int count) const;
  /// A copy of `orgGo`, shown, listed and placed.
  void CreateCell();
  void Resize();

  std::vector<engine::Ref<engine::UiRect>> cellList;
  /// Where the next cell goes: x for a row, growing, and y for a column, falling below 0.
  float endPos = 0;

 private:
  int axis_;
};

/// A row of cells from left to right. It lists all its children once, when it is created.
class CustomHorizontalLayoutGroup : public CustomLayoutGroup {
 public:
  CustomHorizontalLayoutGroup() : CustomLayoutGroup(0) {}
  /// Never narrows the group.
  void ShowCell(int count) override;

 private:
  void OnCreate() override { InitChild(false); }
};

/// A column of cells from the top down. It lists and places its active children again each time it is enabled.
class CustomVerticalLayoutGroup : public CustomLayoutGroup {
 public:
  CustomVerticalLayoutGroup() : CustomLayoutGroup(1) {}
  void ShowCell(int count) override;
  /// -1 for an object that is not a listed cell.
  int GetIndex(const engine::Ref<engine::Node>& object) const;
  float GetHeight() const;

 private:
  void OnEnable() override { InitChild(true); }
};
