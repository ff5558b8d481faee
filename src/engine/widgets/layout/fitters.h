#pragma once

#include <array>

#include "engine/widgets/layout/layout.h"

namespace engine {

/// Gives its node the size that the node's sources ask for.
class SizeFitter : public LayoutWidget, public LayoutController {
 public:
  enum class Fit { Free, Minimum, Preferred };

  Fit horizontalFit() const { return fit_[0]; }
  Fit verticalFit() const { return fit_[1]; }
  void SetHorizontalFit(Fit fit) { ChangeLayout(fit_[0], fit); }
  void SetVerticalFit(Fit fit) { ChangeLayout(fit_[1], fit); }

  void ApplyLayout(int axis) override;
  bool controlsChildren() const override { return false; }

 private:
  std::array<Fit, 2> fit_{};
};

/// Keeps its node's width and height in one ratio.
class AspectFitter : public LayoutWidget, public LayoutController {
 public:
  enum class Mode { Free, HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };

  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { ChangeLayout(mode_, mode); }
  /// Width over height.
  float aspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio) { ChangeLayout(aspectRatio_, ratio); }

  void ApplyLayout(int axis) override;
  bool controlsChildren() const override { return false; }

 private:
  void FitToParent();

  Mode mode_ = Mode::Free;
  float aspectRatio_ = 1;
};

}  // namespace engine
