#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

class Canvas;
class Graphic;
class GroupStates;
class Node;

/// Merges the graphics of one sorted canvas into as few draws as their overlaps allow: a graphic joins the earliest
/// batch of its kind that nothing it must cover comes after. So the cells of a list share their draws, however their
/// pictures and texts alternate.
///
/// It looks at the tree every frame, which is cheap, and merges again only when what it sees has changed.
class Batcher {
 public:
  /// `groups` gives the alpha of the groups above the canvas.
  void Update(Canvas& canvas, GroupStates& groups);
  void Clear();
  /// Adds a draw for each batch, with whatever the batches leave open taken from `call`.
  void Submit(DrawCall call, DrawList& list) const;

  int batchCount() const { return static_cast<int>(batches_.size()); }
  /// Differs after every merge.
  unsigned revision() const { return mesh_.revision(); }

 private:
  /// What the graphics of one draw have in common.
  struct Kind {
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    Stencil stencil;
    bool writesColor = true;

    bool operator==(const Kind&) const = default;
  };

  struct Item {
    const Graphic* graphic;
    std::uint64_t meshId;
    std::uint32_t poseRevision;
    Kind kind;
    Color tint;
    bool snapped;

    bool operator==(const Item&) const = default;
  };

  struct Placed {
    const Item* item;
    Matrix4 toCanvas;
    Rect bounds;
  };

  struct Batch {
    Kind kind;
    std::shared_ptr<Resource> material, texture;  ///< Keep what `kind` points at.
    std::vector<Placed> members;                  ///< Only while merging.
    Rect bounds;

    bool Overlaps(Rect area) const;
  };

  /// What a node takes from those above it.
  struct Inherited {
    float alpha = 1;
    std::optional<Rect> clip;
    std::uint8_t masks = 0;
    bool snapped = false;
  };

  /// A node still to visit, or the mask of a graphic to close once everything under it is in.
  struct Visit {
    const Node* node;
    const Graphic* closing;
    Inherited inherited;
  };

  /// Gathers the items of the canvas's nodes in drawing order.
  void Collect(const Canvas& canvas, const Node& top, Inherited inherited);
  /// Adds the node's own item and queues its children, and the closing of its mask after them.
  void Enter(const Canvas& canvas, const Node& node, Inherited inherited);
  void AddItem(const Graphic& graphic, const Inherited& inherited, Stencil::Change change, bool writesColor);
  void Merge(Canvas& root);
  void Assign(const Placed& placed);
  void Append(const Placed& placed, MeshData& data) const;

  std::vector<Item> items_, merged_;
  std::vector<Visit> walk_;  ///< Kept from one collection to the next, so that an unchanged canvas allocates nothing.
  int channels_ = 0, mergedChannels_ = 0;
  Matrix4 worldToCanvas_;
  std::vector<Batch> batches_;
  Mesh mesh_;
};

}  // namespace engine
