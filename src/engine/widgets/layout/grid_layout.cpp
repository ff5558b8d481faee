/*
 * Lays children out in equal cells. Shape picks the columns and rows, Span turns a number of cells
 * into a length, and both measuring and arranging rest on them.
 */
#include "engine/widgets/layout/grid_layout.h"

#include <algorithm>

namespace engine {

std::array<int, 2> GridLayout::Shape(int count) const {
  const bool flexible = constraint_ == Constraint::Flexible;
  const int fixedAxis = (flexible ? columnsFirst_ : constraint_ == Constraint::Rows) ? 1 : 0;
  int cells = constraintCount_;
  if (flexible) {
    constexpr float kSlack = 0.001f;
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a cell.
    const float room = rect().rect().size()[fixedAxis] - padding().total(fixedAxis) + spacing_[fixedAxis] + kSlack;
    cells = FloorToInt(room / (cellSize_[fixedAxis] + spacing_[fixedAxis]));
  }
  count = std::max(count, 1);
  std::array<int, 2> shape;
  shape[fixedAxis] = std::clamp(cells, 1, count);
  // Division rounded up: 7 children in 3 columns need 6 / 3 + 1 = 3 rows.
  shape[1 - fixedAxis] = (count - 1) / shape[fixedAxis] + 1;
  return shape;
}

float GridLayout::Span(int axis, int cells) const {
  return static_cast<float>(cells) * (cellSize_[axis] + spacing_[axis]) - spacing_[axis];
}

LayoutSizes GridLayout::MeasureLayout(int axis) {
  const int count = static_cast<int>(members().size());
  const float border = padding().total(axis);
  if (count == 0) return {border, border, -1};
  const float preferred = border + Span(axis, Shape(count)[axis]);
  // An axis that wraps can shrink to a single cell, so its minimum is less than what it prefers.
  const bool wraps = constraint_ == Constraint::Flexible && axis == (columnsFirst_ ? 1 : 0);
  return {wraps ? border + cellSize_[axis] : preferred, preferred, -1};
}

// Either place may depend on either extent, so the second pass sets both.
void GridLayout::Arrange(const Members& members, int pass) {
  const int count = static_cast<int>(members.size());
  const std::array<int, 2> shape = Shape(count);
  const int fastAxis = columnsFirst_ ? 1 : 0;
  for (int axis = 0; axis <= pass; ++axis) {
    const float start = StartOf(axis, Span(axis, shape[axis]));
    for (int i = 0; i < count; ++i) {
      // With 3 columns filled row by row, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1.
      const int cell = axis == fastAxis ? i % shape[fastAxis] : i / shape[fastAxis];
      Place(members[i], axis, start + static_cast<float>(cell) * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
    }
  }
}

}  // namespace engine
