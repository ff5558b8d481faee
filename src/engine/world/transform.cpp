#include "engine/world/transform.h"

#include "engine/core/inline_stack.h"
#include "engine/core/log.h"
#include "engine/world/node.h"

namespace engine {
namespace {

/// One bad number would spread to everything below the node and on into physics, so it is stopped here. The node is
/// looked at only then, since animated bones are written by the thousand and their nodes lie elsewhere in memory.
bool Admits(const Transform& transform, bool finite, std::string_view what) {
  if (!finite) LogError("The " + std::string(what) + " of '" + transform.node().name + "' must be finite");
  return finite;
}

/// An axis that is scaled to nothing cannot be undone, and gives 0.
Vector3 Unscale(Vector3 v, Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  if (!Admits(*this, IsFinite(position), "position")) return;
  PlaceLocally(position);
  OnMoved();
}

void Transform::PlaceLocally(Vector3 position) {
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  const float length2 = Dot(rotation, rotation);
  if (!Admits(*this, std::isfinite(length2), "rotation")) return;
  localRotation_ = std::abs(length2 - 1) < 1e-6f ? rotation : rotation.normalized();
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (!Admits(*this, IsFinite(scale), "scale")) return;
  localScale_ = scale;
  Invalidate();
}

void Transform::ResetLocalPose() {
  SetLocalPosition(Vector3::Zero());
  SetLocalRotation(Quaternion::Identity());
  SetLocalScale(Vector3::One());
}

Vector3 Transform::lossyScale() const {
  const auto& axes = localToWorld().columns;
  return {Dot(axes[0].xyz(), right()), Dot(axes[1].xyz(), up()), Dot(axes[2].xyz(), forward())};
}

void Transform::SetPosition(Vector3 position) {
  const Transform* above = ParentPose();
  SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* above = ParentPose();
  SetLocalRotation(above ? above->rotation().inverse() * rotation : rotation);
}

void Transform::SetForward(Vector3 direction) {
  if (direction.magnitude() > kVectorEpsilon) SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 point, Vector3 worldUp) {
  const Vector3 direction = point - position();
  if (direction.magnitude() > kVectorEpsilon) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerAngles, Space space) {
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  SetPosition(point + Quaternion::AngleAxis(angle, axis) * (position() - point));
  Rotate(axis, angle, Space::World);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // From the top down, with a stack of its own, since a chain of nodes may be deeper than the call stack. Past the
  // first levels the pose that the world already worked out is undone at once, when it can be, so that moving each
  // node of a deep chain does not walk the whole chain each time.
  constexpr int kWalked = 32;
  InlineStack<const Transform*, kWalked> chain;
  Vector3 point = world;
  int levels = 0;
  for (const Transform* at = this; at; at = at->ParentPose()) {
    if (++levels > kWalked && at->Resolved().invertible_) {
      point = at->worldToLocal().MultiplyPoint(world);
      break;
    }
    chain.push(at);
  }
  while (!chain.empty()) {
    const Transform& at = *chain.pop();
    point = Unscale(at.localRotation_.inverse() * (point - at.localPosition_), at.localScale_);
  }
  return point;
}

Ref<Transform> Transform::parent() const { return node().parent_ ? &node().parent_->transform() : nullptr; }

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
  node().SetParent(parent ? &parent->node() : nullptr, keep);
}

int Transform::childCount() const { return node().childCount(); }

Transform& Transform::GetChild(int index) const { return node().GetChild(index).transform(); }

Ref<Transform> Transform::Find(std::string_view path) const {
  const Ref<Node> found = node().FindChild(path);
  return found ? &found->transform() : nullptr;
}

const Transform* Transform::ParentPose() const { return node().parent_ ? node().parent_->transform_ : nullptr; }

void Transform::Resolve() const {
  // The stale ones above first, from the top down, since a chain of nodes may be deeper than the call stack.
  InlineStack<const Transform*, 32> stale;
  for (const Transform* above = ParentPose(); above && above->stale_; above = above->ParentPose()) stale.push(above);
  while (!stale.empty()) stale.pop()->ResolveOwn();
  ResolveOwn();
}

void Transform::ResolveOwn() const {
  localToWorld_ = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  invertible_ = localScale_.x != 0 && localScale_.y != 0 && localScale_.z != 0;
  if (const Transform* above = ParentPose()) {
    localToWorld_ = above->localToWorld() * localToWorld_;
    rotation_ = above->rotation_ * rotation_;
    invertible_ = invertible_ && above->invertible_;
    above->childResolved_ = true;
  }
  stale_ = false;
  ++revision_;
}

void Transform::Invalidate() {
  // Below a stale transform everything is stale already, and so it is below one whose children have not resolved
  // since: a fish's states and bones, which only drawing reads, are then not visited each time it moves.
  if (std::exchange(stale_, true) || !std::exchange(childResolved_, false)) return;
  InlineStack<const Node*, 64> pending;
  for (const Node* child : node().children()) pending.push(child);
  while (!pending.empty()) {
    const Transform& below = *pending.pop()->transform_;
    if (std::exchange(below.stale_, true) || !std::exchange(below.childResolved_, false)) continue;
    for (const Node* child : below.node().children()) pending.push(child);
  }
}

}  // namespace engine
