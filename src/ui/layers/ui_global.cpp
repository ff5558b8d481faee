/*
 * Turns the screen's pixels into root canvas units by dividing by the canvas scale, and derives a
 * centred viewport from them.
 */
#include "ui/layers/ui_global.h"

#include "engine/device/screen.h"
#include "engine/widgets/canvas/canvas.h"
#include "ui/layers/ui_layer_tree.h"

namespace UI::UIFramework {

using namespace engine;

UIGlobal::UIGlobal() {
  // The scene's node is the fallback when the tree has no root yet or its root has no Canvas.
  for (const Ref<Node>& root : {UILayerTree::Instance().GuiRootCanvas, Node::Find(kRootCanvasName)}) {
    if (root && !rootCanvas_) rootCanvas_ = root->GetComponent<Canvas>();
  }
}

float UIGlobal::ScaleFactor() const { return rootCanvas_->scaleFactor(); }
float UIGlobal::RealWidth() const { return static_cast<float>(State<Screen>().width) / ScaleFactor(); }
float UIGlobal::RealHeight() const { return static_cast<float>(State<Screen>().height) / ScaleFactor(); }

Rect UIGlobal::CalculateClosedSquareRatioViewportRect() const {
  // A real size of 1334 by 1000 gives a height of 1334 * (750 / 1334) / 1000 = 0.75 and a y of
  // 0.125.
  const float height = RealWidth() * (standardScreenHeight / standardScreenWidth) / RealHeight();
  return {0, (1 - height) * 0.5f, 1, height};
}

}  // namespace UI::UIFramework
