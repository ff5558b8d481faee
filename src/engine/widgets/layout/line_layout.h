#pragma once

#include <array>

#include "engine/widgets/layout/layout_group.h"

namespace engine {

/// Lines its children up along one axis. Each gets its minimum, then its preferred size as far as the room goes, and
/// then a share of the rest by its flexible weight.
class LineLayout : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { ChangeLayout(spacing_, spacing); }

  // Whether the children are sized as they ask to be; otherwise they keep their size.
  bool controlWidth() const { return control_[0]; }
  bool controlHeight() const { return control_[1]; }
  void SetControlWidth(bool control) { ChangeLayout(control_[0], control); }
  void SetControlHeight(bool control) { ChangeLayout(control_[1], control); }

  // Whether every child counts as flexible.
  bool expandWidth() const { return expand_[0]; }
  bool expandHeight() const { return expand_[1]; }
  void SetExpandWidth(bool expand) { ChangeLayout(expand_[0], expand); }
  void SetExpandHeight(bool expand) { ChangeLayout(expand_[1], expand); }

  LayoutSizes MeasureLayout(int axis) override;
  bool MeasuresChildren(int axis) const override { return control_[axis]; }

 protected:
  explicit LineLayout(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  void Arrange(const Members& members, int axis) override;
  bool SizesChildren(int axis) const override { return control_[axis]; }

  std::vector<LayoutSizes> MeasureEach(const Members& members, int axis) const;
  /// Without the padding.
  LayoutSizes Combine(const std::vector<LayoutSizes>& each, int axis) const;
  void ArrangeAlong(const Members& members, int axis);
  void ArrangeAcross(const Members& members, int axis);

  int mainAxis_;
  float spacing_ = 0;
  std::array<bool, 2> control_{true, true};
  std::array<bool, 2> expand_{false, false};
};

/// Left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
