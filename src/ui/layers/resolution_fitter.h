#pragma once

#include "engine/widgets/widget.h"

namespace UI::UIFramework {

enum class ResolutionFitterType { Stretch = 1, StretchWidth, StretchHeight, AspectRatioFit };

/// Keeps a full-screen background as large as the real screen.
class ResolutionFitter : public engine::Widget {
 public:
  /// A little larger still, so that no seam shows at the edges.
  static constexpr float EXPAND_MARGIN = 2;

  ResolutionFitterType fitterType = ResolutionFitterType::Stretch;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Fit(bool width, bool height);
};

}  // namespace UI::UIFramework
