/*
 * Collects the draws of one picture, drops those that cannot be drawn and puts the rest in drawing
 * order. Begin must come first, since it empties the list and sets the frustum and the depth row
 * that Add measures with. Sort orders small entries that refer to the calls by index.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline.h"

namespace engine {

Frustum::Frustum(const Matrix4& worldToClip) {
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside while -w <= x <= w, so w + x and w - x must not be negative; likewise for
    // y and z.
    planes_[2 * axis] = worldToClip.row(3) + worldToClip.row(axis);
    planes_[2 * axis + 1] = worldToClip.row(3) - worldToClip.row(axis);
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(planes_, [&](Vector4 plane) {
    // How far the box extends towards the plane's inner side, so only a box wholly behind one
    // plane fails.
    const float reach = Dot(Vector3{std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, bounds.extents());
    return Dot(plane, Vector4::From(bounds.center, 1)) + reach >= 0;
  });
}

bool DrawList::Shows(int layer) const { return !camera_ || camera_->cullingMask.Has(layer); }

void DrawList::Begin(Camera* camera, const Matrix4& worldToView, const Matrix4& projection) {
  camera_ = camera;
  // Negated because the camera looks down -z. The overlay's zero row makes distances equal.
  depthRow_ = camera ? -worldToView.row(2) : Vector4{};
  frustum_ = Frustum(projection * worldToView);
  calls_.clear();
  order_.clear();
}

void DrawList::Add(const DrawCall& call) {
  const Mesh* mesh = call.mesh;
  if (!mesh || !mesh->alive() || !call.material || !call.material->alive() || !IsAlive(call.material->shader)) return;
  if (!mesh->valid()) {
    // Logs once for each revision of the mesh.
    if (std::exchange(mesh->reportedRevision_, mesh->revision()) == mesh->revision()) return;
    return LogError("mesh \"" + mesh->name + "\" has an index or a bone out of range");
  }
  if (call.subMesh < 0 || call.subMesh >= mesh->subMeshCount() || mesh->subMesh(call.subMesh).indexCount == 0) return;

  const float distance = Dot(depthRow_, Vector4::From(call.sortPoint, 1));
  // NaN becomes 0, as it would break the sort's ordering.
  order_.push_back({static_cast<int>(calls_.size()), call.sortingOrder, call.queue.value_or(call.material->queue()),
                    std::isnan(distance) ? 0 : distance});
  calls_.push_back(call);
}

std::size_t DrawList::Sort() {
  const auto blended = [](const Entry& entry) { return entry.queue >= DrawOrder::kFirstBlended; };
  std::ranges::sort(order_, {}, [&](const Entry& entry) {
    // Blended draws go far to near, opaque ones near to far.
    const float distance = blended(entry) ? -entry.distance : entry.distance;
    return std::tuple(blended(entry), entry.sortingOrder, entry.queue, distance, entry.call);
  });
  return std::ranges::find_if(order_, blended) - order_.begin();
}

void Drawable::SetShown(bool shown) {
  if (shown) {
    shown_.Join(State<Pipeline>().drawables, *this);
  } else {
    shown_.Leave();
  }
}

}  // namespace engine
