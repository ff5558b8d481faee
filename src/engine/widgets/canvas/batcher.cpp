/*
 * Turns a canvas's tree of graphics into one mesh with a sub-mesh for each draw. Update walks the
 * tree into a flat list of items in drawing order and stops there if the list equals the last
 * merged one. Otherwise Merge places each item in root canvas space, Assign picks its batch, and
 * Append writes the vertices batch by batch. Submit then emits the batches in the same order, so
 * it relies on the last Update.
 */
#include "engine/widgets/canvas/batcher.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/group_states.h"
#include "engine/widgets/graphics/mask.h"

namespace engine {
namespace {

// The depth is counted in eight bits. A mask nested below 255 others is drawn as a plain graphic
// and masks nothing.
constexpr std::uint8_t kMostMasks = 255;

Rect Union(Rect a, Rect b) {
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
}

/// The shift that puts `point` of the root canvas on a whole pixel.
Vector2 PixelShift(Vector2 point, Rect canvas, float scaleFactor) {
  // With a scale factor of 2 and the canvas's corner at 0, a point at 10.3 lies on pixel 20.6,
  // which rounds to 21, so the shift is 0.2 canvas units.
  const Vector2 pixel = (point - canvas.min()) * scaleFactor;
  return (Vector2{std::round(pixel.x), std::round(pixel.y)} - pixel) / scaleFactor;
}

}  // namespace

void Batcher::Update(Canvas& canvas, GroupStates& groups) {
  Canvas& root = canvas.root();
  worldToCanvas_ = root.transform().worldToLocal();
  channels_ = canvas.uvChannelsAbove();
  const Ref<Node> parent = canvas.node().parent();

  items_.clear();
  Collect(canvas, canvas.node(), {.alpha = parent ? groups.At(*parent).alpha : 1, .snapped = canvas.snapsToPixels()});
  // Items hold mesh ids and pose revisions, so a changed shape or position shows up without
  // comparing vertices.
  if (items_ == merged_ && channels_ == mergedChannels_) return;
  // Swapping keeps both buffers allocated for the next collection.
  merged_.swap(items_);
  mergedChannels_ = channels_;
  Merge(root);
}

void Batcher::Clear() {
  // With this empty, the next Update that finds any item merges again.
  merged_.clear();
  batches_.clear();
}

// A tree may be deeper than the call stack, so the walk keeps its own: a node's children are visited in order, and
// after the last of them comes the step that closes its mask.
void Batcher::Collect(const Canvas& canvas, const Node& top, Inherited inherited) {
  walk_.assign(1, {&top, nullptr, inherited});
  while (!walk_.empty()) {
    const Visit visit = walk_.back();
    walk_.pop_back();
    if (visit.closing) {
      AddItem(*visit.closing, visit.inherited, Stencil::Change::Pop, false);
    } else {
      Enter(canvas, *visit.node, visit.inherited);
    }
  }
}

void Batcher::Enter(const Canvas& canvas, const Node& node, Inherited inherited) {
  const CanvasParts parts(node);
  // Returning here leaves out the node's whole subtree, since its children are never queued.
  if (!parts.BelongTo(canvas)) return;
  if (parts.canvas) {
    channels_ |= parts.canvas->extraUvChannels;
    if (parts.canvas->overridePixelPerfect) inherited.snapped = parts.canvas->pixelPerfect;
  }
  if (parts.group) inherited.alpha = parts.group->AlphaBelow(inherited.alpha);

  const bool masks = parts.graphic && parts.mask && inherited.masks < kMostMasks;
  if (masks) {
    AddItem(*parts.graphic, inherited, Stencil::Change::Push, parts.mask->showGraphic);
    ++inherited.masks;
    // Pushed before the children, so it is popped after them. The outermost mask opens at depth 0,
    // what lies under it is drawn at depth 1, and it closes at depth 1.
    walk_.push_back({nullptr, parts.graphic, inherited});
  } else if (parts.graphic) {
    AddItem(*parts.graphic, inherited, Stencil::Change::Keep, true);
  }

  // A clip on this node narrows only what is below it; its own graphic and mask keep the inherited
  // one.
  Inherited below = inherited;
  if (parts.clip) {
    const Rect area = TransformRect(worldToCanvas_ * parts.clip->localToWorld(), parts.clip->rect());
    below.clip = inherited.clip ? inherited.clip->Intersection(area) : area;
  }
  const std::span<Node* const> children = node.children();
  // Queued in reverse, so that the first child is on top of the stack and is visited first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->activeSelf()) walk_.push_back({*child, nullptr, below});
  }
}

void Batcher::AddItem(const Graphic& graphic, const Inherited& inherited, Stencil::Change change, bool writesColor) {
  const Color tint = graphic.tint().WithAlpha(graphic.tint().a * inherited.alpha);
  // Written this way round, the test also drops a NaN alpha. A mask's opening and closing have the
  // same tint and mesh, so they are dropped together.
  if (!(tint.a > 0) || graphic.mesh().indices().empty()) return;
  Kind kind{graphic.drawnMaterial().get(), graphic.drawnTexture(), {}, {0, change}, writesColor};
  // A graphic that is not maskable ignores clips and masks above it, but a mask's own steps must
  // carry the depth to nest correctly.
  if (graphic.maskable || change != Stencil::Change::Keep) {
    kind.clip = inherited.clip;
    kind.stencil.depth = inherited.masks;
  }
  items_.push_back({&graphic, graphic.meshId(), graphic.transform().revision(), kind, tint, inherited.snapped});
}

void Batcher::Merge(Canvas& root) {
  const Rect screen = root.rect().rect();
  const float scaleFactor = root.scaleFactor();
  batches_.clear();
  for (const Item& item : merged_) {
    Matrix4 toCanvas = worldToCanvas_ * item.graphic->transform().localToWorld();
    if (item.snapped) {
      const Vector2 corner = toCanvas.MultiplyPoint(Vector3::From(item.graphic->rect().rect().min())).xy();
      // Moves the whole graphic by its lower corner's shift, so its size is unchanged.
      toCanvas.columns[3] += Vector4::From(Vector3::From(PixelShift(corner, screen, scaleFactor)));
    }
    const Rect bounds =
        TransformRect(toCanvas, item.graphic->meshBounds()).Intersection(item.kind.clip.value_or(screen));
    // Whatever lies wholly outside its clip or the screen is left out. The pointer to `item` holds
    // because `merged_` does not change during the merge.
    if (bounds.width > 0 && bounds.height > 0) Assign({&item, toCanvas, bounds});
  }

  MeshData& data = mesh_.Edit();
  data.Clear();
  for (Batch& batch : batches_) {
    const auto first = static_cast<std::uint32_t>(data.indices.size());
    // Taking the members out leaves no pointers into `merged_`, which the next Update may swap
    // away.
    for (const Placed& placed : std::exchange(batch.members, {})) Append(placed, data);
    data.subMeshes.push_back({first, static_cast<std::uint32_t>(data.indices.size()) - first});
  }
}

bool Batcher::Batch::Overlaps(Rect area) const {
  // The union of the bounds is a quick first test. It can span gaps between members, so a hit is
  // confirmed against each of them.
  return bounds.Overlaps(area) &&
         std::any_of(members.rbegin(), members.rend(), [area](const Placed& one) { return one.bounds.Overlaps(area); });
}

void Batcher::Assign(const Placed& placed) {
  const Kind& kind = placed.item->kind;
  const auto isAlike = [&kind](const Batch& batch) { return batch.kind == kind; };
  // Nothing before the first batch of its kind can stand in the way.
  auto home = std::ranges::find_if(batches_, isAlike);
  // Searches backwards for the last batch that the graphic must cover. In a list, the second
  // cell's picture passes over the first cell's text, which it does not touch, and joins the first
  // picture's batch. If it did overlap that text, it would need an alike batch from there on, or a
  // new one at the end.
  for (auto later = batches_.end(); home != batches_.end() && --later != home;) {
    if (later->Overlaps(placed.bounds)) {
      home = std::find_if(later, batches_.end(), isAlike);
      break;
    }
  }
  if (home == batches_.end()) {
    home =
        batches_.insert(home, {kind, Object::Share(*kind.material), Object::Share(*kind.texture), {}, placed.bounds});
  }
  home->members.push_back(placed);
  home->bounds = Union(home->bounds, placed.bounds);
}

void Batcher::Append(const Placed& placed, MeshData& data) const {
  const UiMesh& mesh = placed.item->graphic->mesh();
  const Color tint = placed.item->tint;
  const bool tinted = tint != Color::White();
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  for (const UiVertex& vertex : mesh.vertices()) {
    data.positions.push_back(placed.toCanvas.MultiplyPoint(vertex.position));
    // Untinted colours are copied as they are, without a round trip through floats.
    data.colors.push_back(tinted ? Color32::From(vertex.color.ToColor() * tint) : vertex.color);
    data.uv[0].push_back(vertex.uv[0]);
    for (int channel = 1; channel < 4; ++channel) {
      // Bit 0 stands for channel 1, so a value of 5 fills channels 1 and 3.
      if (channels_ & (1 << (channel - 1))) data.uv[channel].push_back(vertex.uv[channel]);
    }
  }
  // Indices are shifted past the vertices already there: after a mesh of 4 vertices, index 2
  // becomes 6.
  for (const std::uint32_t index : mesh.indices()) data.indices.push_back(first + index);
}

void Batcher::Submit(DrawCall call, DrawList& list) const {
  call.mesh = &mesh_;
  for (const Batch& batch : batches_) {
    call.material = batch.kind.material;
    call.mainTexture = batch.kind.texture;
    call.clip = batch.kind.clip;
    call.stencil = batch.kind.stencil;
    call.writesColor = batch.kind.writesColor;
    list.Add(call);
    // Merge wrote one sub-mesh for each batch in this order, so the two advance together, and
    // `call` must arrive with its sub-mesh at 0.
    ++call.subMesh;
  }
}

}  // namespace engine
