/*
 * Sets up a line renderer on request, and then copies the stored points into it at each update
 * until stopped.
 */
#include "scene/effects/line_render_show.h"

#include <algorithm>

#include "engine/world/node.h"

using namespace engine;

namespace {

constexpr int kVertices = 31;
constexpr float kWidth = 1.25f;

}  // namespace

void LineRenderShow::DrawPressurePic(std::vector<Vector3> pos) {
  // Comes before the sweep below, so that a line added just now gets the sorting order too.
  line = node().GetOrAddComponent<LineRenderer>();
  for (const auto& renderer : node().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
  line->startWidth = line->endWidth = kWidth;
  line->SetPositionCount(kVertices);
  _drawLinePos = std::move(pos);
  canShow = true;
}

void LineRenderShow::OnUpdate() {
  if (!canShow || !line) return;
  // The smaller size bounds the copy: of 40 points 31 are used, and 10 points change only the
  // first 10 vertices.
  std::copy_n(_drawLinePos.begin(), std::min(_drawLinePos.size(), line->positions.size()), line->positions.begin());
}
