#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/core/stable_list.h"

namespace engine {

class Canvas;
class Graphic;
class Node;

/// Brings every canvas up to date in the Layout phase: `State<Canvases>()`. Only what has changed is redone.
class Canvases {
 public:
  Canvases();

  /// Fits the root canvases, lays out, builds meshes and batches them, now. From inside an update it does nothing.
  void ForceUpdate();
  /// The shown canvases that are sorted by themselves.
  std::vector<Ref<Canvas>> BackToFront();
  /// For changes that no graphic can see coming, such as a glyph atlas that has been laid out anew.
  void RebuildAllMeshes();
  /// Merges the graphics of the sorted canvas that draws `node` again, now, so that they take its masks' clipping as
  /// it stands. Nothing else is laid out or built. From inside an update it does nothing.
  void UpdateBatches(const Node& node);

  /// How many graphics have built their mesh so far.
  std::uint64_t meshBuildCount() const { return meshBuildCount_; }

 private:
  friend class Canvas;
  friend class Graphic;

  void BuildMeshes();

  StableList<Canvas> canvases_;
  /// Counts the canvases that have started, stopped or gone.
  std::uint64_t canvasChanges_ = 0;
  /// The update under way, if any, and how many have begun.
  std::uint64_t update_ = 0, updates_ = 0;
  StableList<Graphic> graphics_, fading_;
  std::uint64_t meshBuildCount_ = 0;
  bool anyMeshDirty_ = false;
  bool updating_ = false;
};

}  // namespace engine
