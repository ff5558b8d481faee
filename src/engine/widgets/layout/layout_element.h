#pragma once

#include <array>

#include "engine/widgets/layout/layout.h"

namespace engine {

/// Says how large its node wants to be, over what a graphic or a group on it says. A value below zero says nothing.
class LayoutElement : public LayoutWidget, public LayoutSource {
 public:
  float minWidth() const { return sizes_[0].min; }
  float minHeight() const { return sizes_[1].min; }
  float preferredWidth() const { return sizes_[0].preferred; }
  float preferredHeight() const { return sizes_[1].preferred; }
  float flexibleWidth() const { return sizes_[0].flexible; }
  float flexibleHeight() const { return sizes_[1].flexible; }
  void SetMinWidth(float width) { ChangeLayout(sizes_[0].min, width); }
  void SetMinHeight(float height) { ChangeLayout(sizes_[1].min, height); }
  void SetPreferredWidth(float width) { ChangeLayout(sizes_[0].preferred, width); }
  void SetPreferredHeight(float height) { ChangeLayout(sizes_[1].preferred, height); }
  void SetFlexibleWidth(float weight) { ChangeLayout(sizes_[0].flexible, weight); }
  void SetFlexibleHeight(float weight) { ChangeLayout(sizes_[1].flexible, weight); }

  /// The parent's group leaves the node alone.
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ChangeLayout(ignoreLayout_, ignore); }

  LayoutSizes MeasureLayout(int axis) override { return sizes_[axis]; }
  int layoutPriority() const override { return 1; }

 private:
  std::array<LayoutSizes, 2> sizes_;
  bool ignoreLayout_ = false;
};

}  // namespace engine
