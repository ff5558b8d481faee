/*
 * Exposes the layout widgets, their enums and the padding struct to the type registry under the
 * names given as strings. Each base is registered before the types that name it, from LayoutGroup
 * through LineLayout to the row and column. Most entries pair a getter with a setter, so a write
 * through the registry runs the same code as one from C++.
 */
#include "engine/widgets/bindings.h"

#include "engine/core/describe.h"
#include "engine/widgets/layout/fitters.h"
#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/line_layout.h"

namespace engine {

void RegisterLayoutTypes(Types& types) {
  // These take a rectangle but work on its node. The shared Layouts state is fetched at each call
  // rather than captured, and the two measurements differ only in the axis: 0 is width, 1 is
  // height.
  types.Statics("Engine.Layout")
      .Static("MarkDirty", [](UiRect& rect) { State<Layouts>().MarkDirty(rect.node()); })
      .Static("RebuildNow", [](UiRect& rect) { State<Layouts>().RebuildNow(rect.node()); })
      .Static("PreferredWidth", [](UiRect& rect) { return Measure(rect.node(), 0).preferred; })
      .Static("PreferredHeight", [](UiRect& rect) { return Measure(rect.node(), 1).preferred; });
  // These are plain fields, so writing one calls no setter; only assigning a whole padding to a
  // group goes through SetPadding.
  types.Struct<Padding>("Engine.Padding")
      .Constructor<int, int, int, int>({0, 0, 0, 0})
      .Property("left", &Padding::left)
      .Property("right", &Padding::right)
      .Property("top", &Padding::top)
      .Property("bottom", &Padding::bottom);
  types.Component<LayoutElement, Widget>("Engine.LayoutElement")
      .Member("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
      .Member("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
      .Member("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
      .Member("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
      .Member("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Member("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
      .Member("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);

  // Holds what lines and grids share, so padding and alignment are not repeated under the derived
  // types.
  types.Component<LayoutGroup, Widget>("Engine.LayoutGroup")
      .Member("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
      .Member("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
  types.Component<LineLayout, LayoutGroup>("Engine.LineLayout")
      .Member("spacing", &LineLayout::spacing, &LineLayout::SetSpacing)
      .Member("controlWidth", &LineLayout::controlWidth, &LineLayout::SetControlWidth)
      .Member("controlHeight", &LineLayout::controlHeight, &LineLayout::SetControlHeight)
      .Member("expandWidth", &LineLayout::expandWidth, &LineLayout::SetExpandWidth)
      .Member("expandHeight", &LineLayout::expandHeight, &LineLayout::SetExpandHeight);
  // The row and the column add no members of their own here; spacing, control and expansion come
  // from LineLayout.
  types.Component<RowLayout, LineLayout>("Engine.RowLayout");
  types.Component<ColumnLayout, LineLayout>("Engine.ColumnLayout");
  types.Enum<GridLayout::Constraint>("Engine.GridConstraint")
      .Constant("Flexible", GridLayout::Constraint::Flexible)
      .Constant("Columns", GridLayout::Constraint::Columns)
      .Constant("Rows", GridLayout::Constraint::Rows);
  // The grid reads constraintCount for Columns and Rows only. With Flexible it counts the cells
  // that fit, and columnsFirst then also chooses the axis that is counted.
  types.Component<GridLayout, LayoutGroup>("Engine.GridLayout")
      .Member("cellSize", &GridLayout::cellSize, &GridLayout::SetCellSize)
      .Member("spacing", &GridLayout::spacing, &GridLayout::SetSpacing)
      .Member("constraint", &GridLayout::constraint, &GridLayout::SetConstraint)
      .Member("constraintCount", &GridLayout::constraintCount, &GridLayout::SetConstraintCount)
      .Member("columnsFirst", &GridLayout::columnsFirst, &GridLayout::SetColumnsFirst);

  types.Enum<SizeFitter::Fit>("Engine.SizeFit")
      .Constant("Free", SizeFitter::Fit::Free)
      .Constant("Minimum", SizeFitter::Fit::Minimum)
      .Constant("Preferred", SizeFitter::Fit::Preferred);
  // Each axis has its own fit, so a node can take its preferred height while its width stays Free
  // and untouched.
  types.Component<SizeFitter, Widget>("Engine.SizeFitter")
      .Member("horizontalFit", &SizeFitter::horizontalFit, &SizeFitter::SetHorizontalFit)
      .Member("verticalFit", &SizeFitter::verticalFit, &SizeFitter::SetVerticalFit);
  types.Enum<AspectFitter::Mode>("Engine.AspectMode")
      .Constant("Free", AspectFitter::Mode::Free)
      .Constant("HeightFromWidth", AspectFitter::Mode::HeightFromWidth)
      .Constant("WidthFromHeight", AspectFitter::Mode::WidthFromHeight)
      .Constant("InsideParent", AspectFitter::Mode::InsideParent)
      .Constant("CoverParent", AspectFitter::Mode::CoverParent);
  // The ratio is width over height and is stored unchecked, but the fitter does nothing until it
  // is above zero. At 2, HeightFromWidth turns a width of 200 into a height of 100.
  types.Component<AspectFitter, Widget>("Engine.AspectFitter")
      .Member("mode", &AspectFitter::mode, &AspectFitter::SetMode)
      .Member("aspectRatio", &AspectFitter::aspectRatio, &AspectFitter::SetAspectRatio);
}

}  // namespace engine
