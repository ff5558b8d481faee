#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

/// Draws a graph of 31 vertices with its node's line renderer.
class LineRenderShow : public engine::Component {
 public:
  int order = 0;      ///< The sorting order for the renderers on and below the node.
  bool isUI = false;  ///< Only stored.

  /// From the next update on. Further points are ignored, and vertices without a point stay where they were.
  void DrawPressurePic(std::vector<engine::Vector3> pos);
  /// The line keeps its last points.
  void StopDrawPressurePic() { canShow = false; }

 private:
  void OnUpdate() override;

  engine::Ref<engine::LineRenderer> line;
  std::vector<engine::Vector3> _drawLinePos;
  bool canShow = false;
};
