#pragma once

#include <vector>

#include "engine/world/transform.h"

namespace engine {

/// Lets the bones from `root` down trail behind their motion and swing back, after the frame's last pose. Each bone
/// turns toward where its first child has swung to; none stretches.
class SpringBone : public Component {
 public:
  /// How hard a bone is pulled back to its pose: the square of its swing's angular frequency.
  float stiffness = 120;
  /// How fast a swing dies away, a second.
  float damping = 8;
  Vector3 gravity;

  const Ref<Transform>& root() const { return root_; }
  /// The bones of the former root go back to their pose.
  void SetRoot(Ref<Transform> root);

  void Update(float seconds);

 private:
  struct Joint {
    Ref<Transform> bone, child;
    Vector3 tip, velocity;
    Quaternion posed;    ///< The bone's local rotation without the swing.
    Quaternion written;  ///< With it. While the bone still has this, nothing else has posed it.
  };

  void OnEnable() override;
  void OnDisable() override;

  void FindJoints();
  void RestorePose();
  void Swing(Joint& joint, float seconds) const;

  Ref<Transform> root_;
  std::vector<Joint> joints_;  ///< Parents first.
  StableList<SpringBone>::Membership animated_;
};

}  // namespace engine
