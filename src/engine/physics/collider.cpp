/*
 * Keeps a Solid in step with its collider. Sync returns at once when nothing has changed, moves
 * the solid when only the pose has, and calls Rebuild when a setting or the scale has. Rebuild
 * also refreshes the cached body, nodes and listeners.
 */
#include "engine/physics/collider.h"

#include "engine/core/context.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/world/node.h"

namespace engine {
namespace {

/// A turning node's world scale wavers in its last digits, which is no reason to build its shape again.
bool SameScale(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-8f * a.sqrMagnitude(); }

template <class Listener>
void AddListeners(const Node& node, std::vector<Ref<Listener>>& listeners) {
  for (const auto& component : node.components()) {
    if (auto* listener = dynamic_cast<Listener*>(component.get()))
      listeners.emplace_back(listener, component->lifetime());
  }
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Bounds Collider::bounds() const {
  const Transform& pose = transform();
  const Shape shape = ShapeAt(pose.lossyScale());
  // ShapeAt has already applied the scale, so the matrix leaves it at one.
  const Matrix4 toWorld = Matrix4::TRS(pose.TransformPoint(center_), pose.rotation(), Vector3::One());

  if (!shape.corners.empty()) {
    Bounds box{toWorld.MultiplyPoint(shape.corners.front()), {}};
    for (const Vector3 corner : shape.corners) box.Encapsulate(toWorld.MultiplyPoint(corner));
    return box;
  }
  // Only the core inside the rounding turns; the radius is added afterwards. A capsule of radius
  // 0.5 and height 2 along y has a core of (0, 1, 0), which becomes (1, 0, 0) after a quarter turn
  // about z and gives a box of (2, 1, 1).
  const Vector3 rounding = Vector3::One() * shape.radius;
  Bounds box = Bounds{{}, (shape.extents - rounding) * 2}.Transformed(toWorld);
  box.size += rounding * 2;
  return box;
}

void Collider::FindListeners() {
  listenersAt_ = World::Current().lastInstanceId();
  triggerListeners_.clear();
  contactListeners_.clear();
  // The body's node counts only when it is another one, or its listeners would be listed twice.
  for (const Node* at : {&node(), body_ && &body_->node() != &node() ? &body_->node() : nullptr}) {
    if (!at) continue;
    AddListeners(*at, triggerListeners_);
    AddListeners(*at, contactListeners_);
  }
}

Ref<RigidBody> Collider::body() const { return node().GetComponentInParent<RigidBody>(); }

void Collider::OnEnable() {
  // Without this, Sync would hand back the empty solid_ that OnDisable left, as long as the node
  // had not moved.
  changed_ = true;
  present_.Join(State<PhysicsWorld>().colliders_, *this);
}

void Collider::OnDisable() {
  present_.Leave();
  solid_.reset();
  // Another collider may be fit to take over as the body's form.
  if (body_ && body_->form_.get() == this) body_->RebuildColliders();
}

Solid* Collider::Sync() {
  const Transform& pose = transform();
  if (!changed_ && revision_ == pose.revision()) return solid_.get();
  revision_ = pose.revision();

  const Vector3 center = pose.TransformPoint(center_);
  const Vector3 scale = pose.lossyScale();
  if (!Simulation::InRange(center) || !Simulation::InRange(pose.forward())) {
    // Once the numbers are usable again, the missing solid leads to Rebuild.
    solid_.reset();
  } else if (changed_ || !solid_ || !SameScale(scale, scale_)) {
    Rebuild(scale);
  } else {
    solid_->Place({center, pose.rotation()});
  }
  return solid_.get();
}

void Collider::Rebuild(Vector3 scale) {
  changed_ = false;
  scale_ = scale;
  // This comes before FindListeners, which searches the body's node too.
  body_ = body();
  bodyNode_ = body_ ? Ref<Node>(body_->node()) : nullptr;
  // Found now rather than at the first meeting, which may come in any later frame: finding them again keeps the
  // lists' room.
  FindListeners();
  ownNode_ = node();
  solid_.reset();

  const Shape shape = ShapeAt(scale);
  // For such a shape solid_ stays null, and the body is not asked to adopt the collider.
  if (!Simulation::InRange(shape.extents) || (!convex() && shape.corners.empty())) return;
  const Solid::Role role{
      .owner = this, .body = body_.get(), .trigger = isTrigger_, .dynamic = body_ && body_->Adopt(*this)};
  const Pose pose{transform().TransformPoint(center_), transform().rotation()};
  solid_ = std::make_unique<Solid>(State<PhysicsWorld>().simulation(), shape, pose, role);
}

}  // namespace engine
