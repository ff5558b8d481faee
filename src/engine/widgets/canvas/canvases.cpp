/*
 * Keeps the canvases current and lists them in drawing order. An update fits the roots, lays out,
 * builds dirty meshes and then merges batches, each step working on what the one before it left.
 * `updating_` turns away calls from inside an update, and a nonzero `update_` lets canvases keep
 * their field answers while it lasts.
 */
#include "engine/widgets/canvas/canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/group_states.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Building one mesh can spoil others, as when the glyph atlas fills up.
constexpr int kMostMeshRounds = 6;

/// The order in which the renderer draws them.
auto DrawingRank(Canvas& canvas) {
  const Ref<Camera> camera = canvas.eventCamera();
  // A NaN would break the strict ordering that sorting needs.
  const auto ordered = [](float value) { return std::isnan(value) ? 0 : value; };
  const float distance = camera ? Dot(canvas.transform().position(), camera->transform().forward()) : 0;
  // Overlays rank at infinite depth and so come last, over the cameras' canvases. Distance is
  // negated to put the farther first: 10 and 5 become -10 and -5.
  return std::tuple(camera ? ordered(camera->depth) : kInfinity, canvas.sortingOrder, -ordered(distance));
}

}  // namespace

Canvases::Canvases() {
  World::Current().Schedule(Phase::Layout, [this] {
    State<GroupChanges>().Tell();
    fading_.ForEach([](Graphic& graphic) { graphic.AdvanceFade(); });
    ForceUpdate();
    // Changes made to groups during the update are heard in this same phase.
    State<GroupChanges>().Tell();
  });
}

void Canvases::ForceUpdate() {
  if (updating_ || State<Layouts>().rebuilding()) return;
  updating_ = true;
  // Counted up before use, so that 0 stays free to mean no update.
  update_ = ++updates_;
  const ScopeExit done([this] {
    updating_ = false;
    update_ = 0;
  });
  State<GroupChanges>().Tell();
  canvases_.ForEach([](Canvas& canvas) {
    if (canvas.isRoot()) canvas.Fit();
  });
  State<Layouts>().Flush();
  BuildMeshes();
  // Merging batches changes no group and no parent, so what is found of the groups above one canvas serves those
  // below it.
  GroupStates groups;
  canvases_.ForEach([&groups](Canvas& canvas) {
    canvas.isSorted() && canvas.isShown() ? canvas.batcher_.Update(canvas, groups) : canvas.batcher_.Clear();
  });
}

void Canvases::BuildMeshes() {
  // The flag is cleared before the round, so a mesh spoilt while others are built brings on
  // another round. After the last round it is left set, and the next update goes on from there.
  for (int round = 0; round < kMostMeshRounds && std::exchange(anyMeshDirty_, false); ++round) {
    graphics_.ForEach([this](Graphic& graphic) {
      if (graphic.meshDirty_) Guarded([&] { graphic.Rebuild(++meshBuildCount_); });
    });
  }
}

void Canvases::RebuildAllMeshes() {
  graphics_.ForEach([](Graphic& graphic) { graphic.meshDirty_ = true; });
  // BuildMeshes looks at no graphic unless this is set as well.
  anyMeshDirty_ = true;
}

void Canvases::UpdateBatches(const Node& node) {
  if (updating_ || State<Layouts>().rebuilding()) return;
  // An inner canvas that is not sorted holds no batches, so the search climbs to the one that
  // draws it.
  Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
  while (canvas && !canvas->isSorted()) canvas = canvas->parentCanvas();
  GroupStates groups;
  if (canvas && canvas->isShown()) canvas->batcher_.Update(*canvas, groups);
}

std::vector<Ref<Canvas>> Canvases::BackToFront() {
  std::vector<Ref<Canvas>> sorted;
  canvases_.ForEach([&sorted](Canvas& canvas) {
    if (canvas.isSorted() && canvas.isShown()) sorted.emplace_back(canvas);
  });
  std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return DrawingRank(*canvas); });
  return sorted;
}

}  // namespace engine
