/*
 * Swings bones with a damped spring on top of whatever pose they were given. An update first takes
 * the last swing off, so that the springs aim at the pose itself, and then turns the joints
 * parents first, so that a child starts from where its parent has swung to. The tips are kept in
 * world space between frames, which is what makes the bones lag.
 */
#include "engine/animation/spring_bone.h"

#include "engine/animation/animated.h"

namespace engine {
namespace {

bool Identical(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

void SpringBone::SetRoot(Ref<Transform> root) {
  RestorePose();
  joints_.clear();
  root_ = std::move(root);
}

void SpringBone::Update(float seconds) {
  if (joints_.empty()) FindJoints();
  RestorePose();
  for (Joint& joint : joints_) {
    if (joint.bone && joint.child) Swing(joint, seconds);
  }
}

void SpringBone::OnEnable() { animated_.Join(State<Animated<SpringBone, Phase::AfterLateUpdate>>(), *this); }

void SpringBone::OnDisable() {
  animated_.Leave();
  // Setting the same root again restores the pose and empties the joints, so the next update finds
  // them anew.
  SetRoot(root_);
}

void SpringBone::FindJoints() {
  // A copy's root may still point into the template that it came from.
  if (!root_ || root_->node().inert()) return;
  root_->node().ForEachInTree([this](const Node& bone) {
    if (bone.childCount() == 0) return;
    Transform& child = bone.GetChild(0).transform();
    const Quaternion rotation = bone.transform().localRotation();
    joints_.push_back({bone.transform(), child, child.position(), {}, rotation, rotation});
  });
}

void SpringBone::RestorePose() {
  for (Joint& joint : joints_) {
    if (!joint.bone) continue;
    // An exact match means that nothing has posed the bone since Swing wrote it. Any other
    // rotation is a new pose and becomes the one to return to.
    if (Identical(joint.bone->localRotation(), joint.written)) {
      joint.bone->SetLocalRotation(joint.posed);
    } else {
      joint.posed = joint.bone->localRotation();
    }
  }
}

void SpringBone::Swing(Joint& joint, float seconds) const {
  const Vector3 pivot = joint.bone->position();
  const Vector3 posedTip = joint.child->position();
  if (seconds > 0) {
    // An implicit step, which stays calm however stiff the spring and however long the frame.
    const Vector3 pull = (posedTip - joint.tip) * stiffness + gravity;
    // At 0.1 s, stiffness 120, damping 8 and no gravity, a resting tip 1 unit off gets the speed
    // 12 / (1 + 20 * 0.1) = 4 and covers 0.4 of the way.
    joint.velocity = (joint.velocity + pull * seconds) / (1 + (damping + stiffness * seconds) * seconds);
    joint.tip += joint.velocity * seconds;
  }
  const Vector3 direction = (joint.tip - pivot).normalized();
  joint.tip = pivot + direction * Distance(pivot, posedTip);
  joint.velocity = ProjectOnPlane(joint.velocity, direction);

  if (IsFinite(joint.tip + joint.velocity)) {
    joint.bone->SetRotation(Quaternion::FromToRotation(posedTip - pivot, direction) * joint.bone->rotation());
  } else {
    joint.tip = posedTip;
    joint.velocity = {};
  }
  // Read back from the transform instead of kept from the calculation, because RestorePose
  // compares it exactly.
  joint.written = joint.bone->localRotation();
}

}  // namespace engine
