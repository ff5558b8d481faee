#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/matrix.h"
#include "engine/world/component.h"

namespace engine {

enum class Space { World, Self };

/// What stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node's pose. World values are right immediately after every write; they are worked out when first read.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  void SetLocalScale(Vector3 scale);
  /// Position zero, no rotation, scale one.
  void ResetLocalPose();

  Vector3 position() const { return localToWorld().columns[3].xyz(); }
  Quaternion rotation() const { return Resolved().rotation_; }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  /// The scale in the world, leaving out any shear.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  // A zero direction leaves the rotation as it is.
  void SetForward(Vector3 direction);
  void LookAt(Vector3 point, Vector3 worldUp = Vector3::Up());

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 eulerAngles, Space space = Space::Self);
  void Rotate(Vector3 axis, float angle, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);

  const Matrix4& localToWorld() const { return Resolved().localToWorld_; }
  Matrix4 worldToLocal() const { return localToWorld().inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Directions are turned but not scaled.
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

  /// Differs from an earlier reading whenever the world pose has been written since.
  std::uint32_t revision() const { return Resolved().revision_; }
  /// Starts loading what a change of the local pose writes and tests, for a caller about to change many transforms.
  void Prefetch() const { __builtin_prefetch(&stale_, 1); }

  // The node's tree, seen through transforms.
  Ref<Transform> parent() const;
  void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPose);
  int childCount() const;
  Transform& GetChild(int index) const;
  Ref<Transform> Find(std::string_view path) const;

 protected:
  /// Moves without telling OnMoved.
  void PlaceLocally(Vector3 position);

 private:
  friend class Node;

  virtual void OnMoved() {}
  /// The node has another parent, or its parent another rectangle.
  virtual void OnAttached() {}

  const Transform* ParentPose() const;
  const Transform& Resolved() const {
    if (stale_) Resolve();
    return *this;
  }
  void Resolve() const;
  /// Resolves this one alone, from a parent that is resolved.
  void ResolveOwn() const;
  void Invalidate();

  // What an animated bone's every frame writes and tests lies together, in as few cache lines as it can: the flag
  // first, so that it shares the line of the rotation right after the component's own fields.
  mutable bool stale_ = true;
  /// A child has resolved since this one last marked its children stale. Without one, all below is stale already.
  mutable bool childResolved_ = false;
  Quaternion localRotation_;
  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::One();
  mutable std::uint32_t revision_ = 0;
  mutable bool invertible_ = true;  ///< No scale on the way from the top is zero.

  mutable Quaternion rotation_;
  mutable Matrix4 localToWorld_;
};

}  // namespace engine
