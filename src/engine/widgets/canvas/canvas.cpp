/*
 * Works out what a canvas takes from the canvases above it, fits a root canvas to its camera or
 * the screen, and hands merged batches to the renderer. What the chain comes to is cached in
 * `above_`, stamped with counters kept by World and Canvases, so starting, stopping or destroying
 * a canvas has to raise `canvasChanges_`. Fit runs before layout and mesh building, because it can
 * resize the root and mark the meshes dirty. Submit then passes on whatever the last batching left
 * in `batcher_`.
 */
#include "engine/widgets/canvas/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/world/world.h"

namespace engine {

Ref<Canvas> Canvas::parentCanvas() const {
  const Ref<Node> parent = node().parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::Knows(bool withFields) const {
  const World& world = World::Current();
  const Canvases& canvases = State<Canvases>();
  // An empty root means that nothing has been found yet. Outside an update `update_` is 0, so the
  // answers that rest on plain fields never count as known there: a write to such a field raises
  // no counter.
  return above_.root && above_.shapeChanges == world.shapeChanges() &&
         above_.lastInstanceId == world.lastInstanceId() && above_.canvasChanges == canvases.canvasChanges_ &&
         (!withFields || (canvases.update_ != 0 && above_.update == canvases.update_));
}

const Canvas::Above& Canvas::Chain(bool withFields) const {
  if (Knows(withFields)) return above_;
  std::vector<const Canvas*> path{this};
  Ref<Canvas> known;
  for (Ref<Canvas> parent = parentCanvas(); parent; parent = parent->parentCanvas()) {
    if (parent->Knows(withFields)) {
      known = parent;
      break;
    }
    path.push_back(parent.get());
  }
  // Then down again, each from the one above it.
  const World& world = World::Current();
  const Canvases& canvases = State<Canvases>();
  const Above* above = known ? &known->above_ : nullptr;
  for (auto at = path.rbegin(); at != path.rend(); ++at) {
    const Canvas& canvas = **at;
    // The walk for Chain(false) may stop at a canvas whose fields were read in an earlier update,
    // say 3 while 4 is under way. What is derived from it here is then stamped 0, so that
    // Chain(true) finds it again.
    const bool fields = above ? above->update == canvases.update_ : true;
    canvas.above_ = {
        .shapeChanges = world.shapeChanges(),
        .lastInstanceId = world.lastInstanceId(),
        .canvasChanges = canvases.canvasChanges_,
        .update = fields ? canvases.update_ : 0,
        .root = above ? above->root : Ref<Canvas>(const_cast<Canvas&>(canvas)),
        .shown = canvas.IsActive() && (!above || above->shown),
        .snaps = canvas.overridePixelPerfect || !above ? canvas.pixelPerfect : above->snaps,
        .channels = canvas.extraUvChannels | (above ? above->channels : 0),
    };
    above = &canvas.above_;
  }
  return above_;
}

Ref<Camera> Canvas::eventCamera() {
  const Canvas& top = root();
  return top.mode == Mode::Camera ? top.worldCamera : nullptr;
}

Vector2 Canvas::pixelSize() {
  if (const Ref<Camera> camera = eventCamera()) return camera->pixelRect().size();
  const Screen& screen = State<Screen>();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::scaleFactor() {
  const auto scaler = root().node().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->FactorFor(pixelSize()) : 1;
}

void Canvas::Fit() {
  const Vector2 pixels = pixelSize();
  const float factor = scaleFactor();
  if (Change(fittedScale_, factor)) State<Canvases>().RebuildAllMeshes();

  // An overlay is centred at half the pixels. With 2668 by 1500 pixels and a factor of 2, the rect
  // becomes 1334 by 750 units at scale 2 and covers the screen.
  Vector3 position = Vector3::From(pixels / 2);
  Quaternion rotation;
  float scale = factor;
  if (const Ref<Camera> camera = eventCamera()) {
    // Half the height that the camera sees at `planeDistance`; an orthographic one sees the same
    // at any distance. With a field of view of 90 degrees and a distance of 100 it is 100, so 1000
    // pixels at factor 2 give a rect 500 units high, scaled by 0.4 to the 200 that are visible.
    const float halfHeight =
        camera->orthographic ? camera->orthographicSize : planeDistance * std::tan(camera->fieldOfView * kDegToRad / 2);
    position = camera->transform().position() + camera->transform().forward() * planeDistance;
    rotation = camera->transform().rotation();
    scale *= 2 * halfHeight / std::max(pixels.y, 1.f);
  }

  // Nothing is written that is right already, since a write counts as a movement of every graphic.
  UiRect& own = rect();
  if (own.pivot() != Vector2{0.5f, 0.5f}) own.SetPivot({0.5f, 0.5f});
  for (const int axis : {0, 1}) {
    if (!Approximately(own.rect().size()[axis], pixels[axis] / factor)) own.SetSize(axis, pixels[axis] / factor);
  }
  if (own.localScale() != Vector3::One() * scale) own.SetLocalScale(Vector3::One() * scale);
  // The directions are compared, not the quaternions, since a quaternion and its negative are the
  // same rotation.
  if (own.forward() != rotation * Vector3::Forward() || own.up() != rotation * Vector3::Up()) own.SetRotation(rotation);
  if (own.position() != position) own.SetPosition(position);
}

void Canvas::Submit(DrawList& list) {
  // An overlay has a null camera here, so it goes only into a list that has none either.
  if (batcher_.batchCount() == 0 || list.camera() != eventCamera().get() || !list.Shows(node().layer())) return;
  DrawCall call;
  call.localToWorld = root().transform().localToWorld();
  call.sortingOrder = sortingOrder;
  call.queue = DrawOrder::kTransparent;
  call.sortPoint = transform().position();
  batcher_.Submit(call, list);
}

void Canvas::OnEnable() {
  rect();
  listed_.Join(State<Canvases>().canvases_, *this);
  ++State<Canvases>().canvasChanges_;
  SetShown(true);
}

void Canvas::OnDisable() {
  listed_.Leave();
  ++State<Canvases>().canvasChanges_;
  SetShown(false);
  batcher_.Clear();
}

// A disabled canvas still has its place in the chains of those below it, so its going must make
// them look again even though it had stopped before.
void Canvas::OnDestroy() { ++State<Canvases>().canvasChanges_; }

void Canvas::Offer(CanvasParts& parts) { parts.canvas = this; }

float CanvasScaler::FactorFor(Vector2 screenSize) const {
  // For 2668 by 750 against 1334 by 750, x is 2 and y is 1: Expand gives 1, Shrink gives 2, and a
  // weight of 0.5 gives about 1.41.
  const float x = screenSize.x / referenceResolution.x, y = screenSize.y / referenceResolution.y;
  float factor = scaleFactor;
  if (mode == Mode::FitScreen) {
    // A geometric mean, so that twice the width and half the height cancel out.
    const float weight = Clamp01(matchWidthOrHeight);
    factor = match == Match::Expand   ? std::min(x, y)
             : match == Match::Shrink ? std::max(x, y)
                                      : std::pow(x, 1 - weight) * std::pow(y, weight);
  }
  // A reference side of zero can make the factor infinite or NaN, which becomes 1. The lower bound
  // keeps Fit, which divides by the factor, from dividing by zero.
  return std::isfinite(factor) ? std::max(factor, 0.01f) : 1;
}

// Only a canvas with a scaler is fitted at once: a bare one may be a window on its way to its parent.
void CanvasScaler::OnEnable() {
  const auto canvas = node().GetComponent<Canvas>();
  if (canvas && canvas->isRoot()) canvas->Fit();
}

}  // namespace engine
