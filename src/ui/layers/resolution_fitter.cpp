/*
 * Makes a rectangle cover the real screen as UIGlobal measures it. OnCreate does what must happen
 * once, adding an AspectFitter or widening into the safe areas, and then runs OnUpdate, which
 * turns fitterType into the axes that Fit sets.
 */
#include "ui/layers/resolution_fitter.h"

#include "engine/widgets/layout/fitters.h"
#include "ui/layers/ui_global.h"

namespace UI::UIFramework {

using namespace engine;

namespace {

bool Same(float a, float b) { return std::abs(a - b) <= 1e-5f; }

}  // namespace

void ResolutionFitter::OnCreate() {
  const UIGlobal& screen = UIGlobal::Instance();
  UiRect& area = rect();
  if (fitterType == ResolutionFitterType::AspectRatioFit) {
    AspectFitter& fitter = node().AddComponent<AspectFitter>();
    fitter.SetMode(AspectFitter::Mode::CoverParent);
    fitter.SetAspectRatio(screen.aspectRatio);
  } else if (fitterType == ResolutionFitterType::StretchWidth && screen.IsIphoneX && Same(area.anchorMin().x, 0) &&
             Same(area.anchorMax().x, 1)) {
    // These add to the present offsets, so repeating them on update would widen the rectangle
    // again and again. Offsets of 0 become -136 and 130 with the default safe areas.
    area.SetOffsetMin(area.offsetMin() - Vector2{screen.IphoneXSafeAreaLeft, 0});
    area.SetOffsetMax(area.offsetMax() + Vector2{screen.IphoneXSafeAreaRight, 0});
  }
  OnUpdate();
}

void ResolutionFitter::OnUpdate() {
  switch (fitterType) {
    case ResolutionFitterType::Stretch: return Fit(true, true);
    // With the x anchors apart, such as 0 and 1, the width is left alone; Fit sets it when both
    // lie on one x.
    case ResolutionFitterType::StretchWidth: return Fit(Same(rect().anchorMin().x, rect().anchorMax().x), false);
    case ResolutionFitterType::StretchHeight: return Fit(false, true);
    case ResolutionFitterType::AspectRatioFit: return;
  }
}

void ResolutionFitter::Fit(bool width, bool height) {
  const UIGlobal& screen = UIGlobal::Instance();
  const Vector2 now = rect().sizeDelta();
  const Vector2 wanted{width ? screen.RealWidth() + EXPAND_MARGIN : now.x,
                       height ? screen.RealHeight() + EXPAND_MARGIN : now.y};
  if (!Same(now.x, wanted.x) || !Same(now.y, wanted.y)) rect().SetSizeDelta(wanted);
}

}  // namespace UI::UIFramework
