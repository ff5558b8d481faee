#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace engine {

/// Puts its children in cells of one size, from the top left.
class GridLayout : public LayoutGroup {
 public:
  /// What settles the number of columns: the room, or `constraintCount`.
  enum class Constraint { Flexible, Columns, Rows };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { ChangeLayout(cellSize_, size); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { ChangeLayout(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { ChangeLayout(constraint_, constraint); }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { ChangeLayout(constraintCount_, count < 1 ? 1 : count); }
  /// Fills column after column, and not row after row.
  bool columnsFirst() const { return columnsFirst_; }
  void SetColumnsFirst(bool columnsFirst) { ChangeLayout(columnsFirst_, columnsFirst); }

  LayoutSizes MeasureLayout(int axis) override;

 private:
  void Arrange(const Members& members, int axis) override;
  bool SizesChildren(int /*axis*/) const override { return true; }

  /// Columns and rows, at least one of each.
  std::array<int, 2> Shape(int count) const;
  float Span(int axis, int cells) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
  bool columnsFirst_ = false;
};

}  // namespace engine
