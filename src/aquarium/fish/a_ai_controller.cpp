/*
 * Picks the point a fish swims to next, and works out how it would follow a school or shy away
 * from others. ChangeTargetPos draws a turn and a pitch, fits the point into the tank and stores
 * it in the info controller. OnMyUpdate runs the timers: the coward and calm periods, the pause in
 * cohesion, and the regular view check that may call ChangeTargetPos. The cohesion, speed and
 * coward methods store no target; they return a vector or a factor to their caller. Positions are
 * local to the fish's parent, except where the camera is involved.
 */
#include "aquarium/fish/a_ai_controller.h"

#include <algorithm>
#include <cmath>

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "aquarium/tank/percentage.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {

using engine::Clamp;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// The turn drawn for each of the four angle weights.
constexpr float kTurnBands[4][2] = {{0, 45}, {45, 90}, {90, 135}, {135, 180}};

// The mean of `each` over the first `count` fish of a school; the first of them that ignores cohesion ends the walk,
// and then `leader` of that fish alone is the answer.
template <class Each, class Leader>
Vector3 WalkSchool(const std::vector<Ref<AFish>>& fishies, int count, Each each, Leader leader) {
  // Callers turn away a count of 0 or less first, because a negative one would become a huge size
  // here and take in the whole list.
  const std::size_t n = std::min(static_cast<std::size_t>(count), fishies.size());
  Vector3 sum;
  int summed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!fishies[i]) continue;
    AFish& other = *fishies[i];
    // Drops the sum gathered so far. Null entries before this point are skipped and do not count
    // in the mean.
    if (other.AIController().IsIgnoringCohesion) return leader(other);
    sum += each(other);
    ++summed;
  }
  return summed > 0 ? sum / static_cast<float>(summed) : Vector3{};
}

}  // namespace

Ref<engine::Camera> AAIController::Camera() const {
  const Ref<AquariumManager> manager = AquariumManager::Instance();
  return manager ? manager->MainCamera() : engine::Camera::Main();
}

void AAIController::ChangeTargetPos(float targetPosDistance, float targetPosHeightAngleMax) {
  AFish& owner = fish();
  const Ref<FishTank> tank = owner.FishTank();
  // Without a tank, its bound or a capsule, the fish keeps the target it had.
  if (!tank || !tank->FishTankBound() || !owner.CapsuleCollider()) return;
  const FishTankBound& bound = *tank->FishTankBound();
  const float left = bound.GetLeft(), right = bound.GetRight(), bottom = bound.GetBottom(), top = bound.GetTop();
  const float back = bound.GetBack(), forward = bound.GetForward();
  const float h = owner.CapsuleCollider()->height();
  const float r = owner.CapsuleCollider()->radius();
  const float margin = _NeedBottomMarginByColliderHeight ? h / 2 : 2 * r;

  float angle = engine::Random::Range(0.f, 360.f);
  Percentage::Init();
  // The weights go in in the order of the rows of kTurnBands, because the index drawn picks the
  // row. A negative index leaves the draw from the full circle in place.
  Percentage::AddPercentage(_PercentageTargetPosAngle1);
  Percentage::AddPercentage(_PercentageTargetPosAngle2);
  Percentage::AddPercentage(_PercentageTargetPosAngle3);
  Percentage::AddPercentage(_PercentageTargetPosAngle4);
  if (const int band = Percentage::GetRandomIndex(); band >= 0) {
    angle = engine::Random::Range(kTurnBands[band][0], kTurnBands[band][1]);
  }
  // Mirrors the turn half of the time, so that the first band covers -45 to 45 degrees and not
  // just one side.
  if (engine::Random::Value() < 0.5f) angle = -angle;

  const float radians = (angle + owner.transform().localEulerAngles().y) * kRadiansPerDegree;
  const float x = Clamp(std::cos(radians) * targetPosDistance, left, right);
  const float z = Clamp(std::sin(radians) * targetPosDistance, back, forward - h / 2);

  const Vector3 position = owner.BodyController().GetLocalPosition();
  const float distance = engine::Distance(position, Vector3{x, 0, z});
  const float pitch = engine::Random::Range(-targetPosHeightAngleMax, targetPosHeightAngleMax);
  // The tangent grows without limit near 90 degrees, which the pitch can reach when OnMyUpdate
  // passes 180; the clamp brings the height back into the tank.
  float y = Clamp(position.y + distance * std::tan(pitch * kRadiansPerDegree), bottom + margin, top);
  if (_NeedFloatingHeightRange) {
    const Ref<engine::CapsuleCollider> capsule = owner.node().GetComponent<engine::CapsuleCollider>();
    const float radius = capsule ? capsule->radius() : 0;
    // The band is measured from the bottom and raised by the radius: with a bottom of 0, a radius
    // of 0.2 and the default 0.1 to 0.3, y is kept within 0.3 to 0.5.
    y = Clamp(y, bottom + _FloatingHeightRange.Min() + radius, bottom + _FloatingHeightRange.Max() + radius);
  }

  // Clamping x and z can shorten the way along the ground and so make the climb steeper, hence the
  // elevation is limited again here.
  Vector3 target = position + GetLimitedAngleYVector(Vector3{x, y, z} - position, targetPosHeightAngleMax);
  // These clamps come last, so the tank's bounds win over both the elevation limit and the
  // floating band.
  target.x = Clamp(target.x, left, right);
  target.z = Clamp(target.z, back, forward - h / 2);
  target.y = Clamp(target.y, bottom + margin, top);
  owner.Info().SetTargetPos(target);

  if (!IsInCamera() && IsCameraInHorizontalAngle()) {
    // The target is in the parent's space while LookAt takes a world point, so it is converted
    // when there is a parent.
    const Ref<engine::Transform> parent = owner.transform().parent();
    owner.transform().LookAt(parent ? parent->TransformPoint(target) : target);
  }
}

Vector3 AAIController::GetLimitedAngleYVector(Vector3 v, float angleYMax) {
  const Vector3 ground{v.x, 0, v.z};
  if (engine::Angle(ground, v) <= angleYMax) return v;
  // Keeps the ground part and shortens the height: (3, 10, 4) with a limit of 45 degrees has a
  // ground length of 5 and becomes (3, 5, 4). An elevation cannot exceed 90 degrees, so a limit of
  // 90 or more changes nothing.
  const float limit = ground.magnitude() * std::tan(angleYMax * kRadiansPerDegree);
  v.y = v.y > 0 ? limit : -limit;
  return v;
}

bool AAIController::IsInCamera() const {
  const Ref<engine::Camera> camera = Camera();
  // With no camera there is no view to leave.
  if (!camera) return true;
  const Vector3 viewport = camera->WorldToViewportPoint(fish().transform().position());
  const float w = _SightWeightForCheckReturnToBound;
  // The edges count as inside: at the default weight of 1.5, an x of 1.5 is in view and 1.6 is
  // not.
  return viewport.x >= -w && viewport.x <= w && viewport.y >= -w && viewport.y <= w;
}

bool AAIController::IsCameraInHorizontalAngle() const {
  const Ref<engine::Camera> camera = Camera();
  if (!camera) return false;
  const Vector3 forward = camera->transform().forward();
  // The angle between the view direction and its level projection is the pitch without its sign,
  // so looking 9 degrees up or down passes and 10 does not.
  return engine::Angle(forward, Vector3{forward.x, 0, forward.z}) < _CameraHorizontalAngleMax;
}

void AAIController::InitCowardMode() {
  // The first period starts at a random phase of a coward or a calm period, and the flag says which.
  _IsCowardMode = engine::Random::Value() > 0.5f;
  const MyRange& range = _IsCowardMode ? _CowardModeDurationRange : _NoCowardModeDurationRange;
  // Drawn from zero and not from the range's minimum: with the default 10 to 20, the first period
  // lasts anywhere from 0 to 20 seconds.
  _CowardModeDuration = engine::Random::Range(0.f, range.Max());
  _ElapsedTimeForCowardMode = 0;
}

void AAIController::UpdateCowardMode() {
  _ElapsedTimeForCowardMode += engine::Time().deltaTime();
  if (_ElapsedTimeForCowardMode < _CowardModeDuration) return;
  // Time beyond the period is dropped and one call flips the mode at most once: 25 seconds against
  // a period of 10 give one flip and a fresh start from 0.
  _ElapsedTimeForCowardMode = 0;
  // Flipped before the draw, because the new mode decides which range the next duration comes
  // from.
  _IsCowardMode = !_IsCowardMode;
  _CowardModeDuration = (_IsCowardMode ? _CowardModeDurationRange : _NoCowardModeDurationRange).SetCurrentRandom();
}

void AAIController::OnMyUpdate() {
  const float dt = engine::Time().deltaTime();
  UpdateCowardMode();
  if (IsIgnoringCohesion) {
    // Tested before the time is added, so the pause ends in the update after its duration is
    // reached. The elapsed time is not reset here, so whoever starts a pause has to set it as well
    // as the flag.
    if (_IgnoreCohesionDuration <= _IgnoreCohesionElapsedTime) {
      IsIgnoringCohesion = false;
    } else {
      _IgnoreCohesionElapsedTime += dt;
    }
  }
  if (_NeedCheckReturnToBound) {
    _ElapsedTimeForcCheckReturnToBound += dt;
    if (_ElapsedTimeForcCheckReturnToBound >= _CheckReturnToBoundTerm) {
      if (!IsInCamera()) ChangeTargetPos(10, 180);
      // The timer restarts whether or not the fish was in view, so the test runs about once per
      // term and not in every frame.
      _ElapsedTimeForcCheckReturnToBound = 0;
    }
  }
}

const AAIController::CohesionData* AAIController::GetCohesionData(int count) const {
  // Walks from the back, so the rows must be sorted by rising minimum: with minimums 2, 5 and 10,
  // a count of 7 gets the row of 5 and a count of 1 gets none. The pointer is into the vector and
  // is lost when the rows are changed.
  for (auto row = _CohesionDatas.rbegin(); row != _CohesionDatas.rend(); ++row) {
    if (row->_MinCount <= count) return &*row;
  }
  return nullptr;
}

float AAIController::GetSpeedWeight() const {
  if (!_LeaderFish) return 1;
  const CohesionData* row = GetCohesionData(_CohesionFishiesCount);
  if (!row) return 1;
  const float s = engine::Distance(fish().transform().localPosition(), _LeaderFish->transform().localPosition());
  const MyRange& distances = row->_ChaseLeaderSpeedDistanceRange;
  const MyRange& weights = row->_ChaseLeaderSpeedWeightRange;
  if (s <= distances.Min()) return weights.Min();
  if (s >= distances.Max()) return weights.Max();
  // The two returns above keep the fraction between 0 and 1, and also catch a range of zero length
  // before it is divided by. With the default ranges, a distance of 3.5 gives (3.5 - 2) / 3 = 0.5
  // and a weight of 1.5.
  return engine::LerpUnclamped(weights.Min(), weights.Max(), (s - distances.Min()) / distances.GetLength());
}

Vector3 AAIController::GetCohesionVectorByPos(const std::vector<Ref<AFish>>& fishies, int count,
                                              CohesionData& data) const {
  if (count <= 0) return {};
  const auto body = [](AFish& other) { return other.BodyController().GetLocalPosition(); };
  const auto behindLeader = [&](AFish& leader) {
    const Vector3 heading = (leader.Info().TargetPos() - body(leader)).normalized();
    const float radius = fish().CapsuleCollider() ? fish().CapsuleCollider()->radius() : 0;
    // Normalizing leaves a random direction, whose length is then a share of this fish's own
    // radius: 0.1 to 0.2 for a radius of 0.2 with the defaults. Without a capsule the offset is
    // zero.
    const Vector3 offset = engine::Random::InsideUnitSphere().normalized() *
                           data._ChaseLeaderPosOffsetRadiusRange.GetRandom() * radius *
                           data._ChaseLeaderPosOffsetRadiusWeight;
    // A point behind the leader on its line to its target. The distance drawn is stored in the
    // row, which is why `data` is not const though the method is.
    return body(leader) - heading * data.SetChaseLeaderDistanceRangeCurrentRandom() + offset;
  };
  return WalkSchool(fishies, count, body, behindLeader);
}

Vector3 AAIController::GetCohesionVectorByDirection(const std::vector<Ref<AFish>>& fishies, int count) const {
  if (count <= 0) return {};
  const auto heading = [](AFish& other) {
    return other.Info().TargetPos() - other.BodyController().GetLocalPosition();
  };
  // Adding the fish's own position turns the mean heading into a point, as GetCohesionVectorByPos
  // returns. If no fish was summed, that point is the fish's own position.
  return WalkSchool(fishies, count, heading, heading) + fish().BodyController().GetLocalPosition();
}

Vector3 AAIController::GetCowardVector() const {
  const Vector3 self = fish().BodyController().GetLocalPosition();
  const float far = _CowardDistanceRangeForWeight.Max();
  const float span = _CowardDistanceRangeForWeight.GetLength();
  Vector3 lowest, highest;
  const auto fishies = fish().TankFishies();
  if (!fishies) return {};
  for (const Ref<AFish>& other : *fishies) {
    if (!other) continue;
    const Vector3 away = self - other->BodyController().GetLocalPosition();
    const float s = away.magnitude();
    if (s > far) continue;
    // The push grows as the other fish comes nearer, up to the span of the range: with 0.5 to 3, a
    // distance of 1 gives 2, and 0.3 gives 2.5 instead of 2.7.
    const Vector3 push = away.normalized() * std::min(far - s, span);
    for (int axis = 0; axis < 3; ++axis) {
      // Keeps the strongest push each way on every axis, so a crowd on one side does not add up:
      // pushes of 2 and 1.5 give 2, while 2 and -1.5 give 0.5.
      lowest[axis] = std::min(lowest[axis], push[axis]);
      highest[axis] = std::max(highest[axis], push[axis]);
    }
  }
  return lowest + highest;
}

bool AAIController::IsThereBigFish() const {
  const Vector3 self = fish().BodyController().GetLocalPosition();
  const float far = _CowardDistanceRangeForWeight.Max();
  const auto fishies = fish().TankFishies();
  if (!fishies) return false;
  for (const Ref<AFish>& other : *fishies) {
    if (!other || other.get() == &fish()) continue;
    // Distance alone decides, the limit itself included, and the first fish near enough ends the
    // search.
    if (engine::Distance(self, other->BodyController().GetLocalPosition()) <= far) return true;
  }
  return false;
}

}  // namespace Aquarium::Fish
