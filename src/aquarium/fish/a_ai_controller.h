#pragma once

#include <vector>

#include "aquarium/fish/a_controller.h"
#include "aquarium/tank/my_range.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
}

namespace Aquarium::Fish {

/// Picks the fish's next target point in tank space, sends a fish that has left the view back when asked to, and
/// keeps the coward and cohesion timers and the schooling rows. No fish ever gets a leader, so the schooling
/// operations do not reach the fish's behaviour.
class AAIController : public AController {
 public:
  /// One schooling row, chosen by the size of the school.
  struct CohesionData {
    int _MinCount = 0;
    float _CohesionWeight = 1;
    float _CohesionRandomWeight = 0;
    float _PercentageCohesionCalculation1 = 90;
    float _PercentageCohesionCalculation2 = 10;
    float _IgnoreCohesionChance = 1;
    MyRange _IgnoreCohesionDurationRange{5, 10};
    MyRange _ChaseLeaderDistanceRange{0.5f, 3};
    float _ChaseLeaderPosOffsetRadiusWeight = 1;
    MyRange _ChaseLeaderPosOffsetRadiusRange{0.5f, 1};
    MyRange _ChaseLeaderSpeedDistanceRange{2, 5};
    MyRange _ChaseLeaderSpeedWeightRange{1, 2};

    int MinCount() const { return _MinCount; }
    float CohesionWeight() const { return _CohesionWeight; }
    float CohesionRandomWeight() const { return _CohesionRandomWeight; }
    float PercentageCohesionCalculation1() const { return _PercentageCohesionCalculation1; }
    float PercentageCohesionCalculation2() const { return _PercentageCohesionCalculation2; }
    float IgnoreCohesionChance() const { return _IgnoreCohesionChance; }
    const MyRange& IgnoreCohesionDurationRange() const { return _IgnoreCohesionDurationRange; }
    const MyRange& ChaseLeaderDistanceRange() const { return _ChaseLeaderDistanceRange; }
    float ChaseLeaderPosOffsetRadiusWeight() const { return _ChaseLeaderPosOffsetRadiusWeight; }
    const MyRange& ChaseLeaderPosOffsetRadiusRange() const { return _ChaseLeaderPosOffsetRadiusRange; }
    const MyRange& ChaseLeaderSpeedDistanceRange() const { return _ChaseLeaderSpeedDistanceRange; }
    const MyRange& ChaseLeaderSpeedWeightRange() const { return _ChaseLeaderSpeedWeightRange; }

    float SetIgnoreCohesionDurationRangeCurrentRandom() { return _IgnoreCohesionDurationRange.SetCurrentRandom(); }
    float SetChaseLeaderDistanceRangeCurrentRandom() { return _ChaseLeaderDistanceRange.SetCurrentRandom(); }
    float SetChaseLeaderPosOffsetRadiusRangeCurrentRandom() {
      return _ChaseLeaderPosOffsetRadiusRange.SetCurrentRandom();
    }
    float SetChaseLeaderSpeedDistanceRangeCurrentRandom() { return _ChaseLeaderSpeedDistanceRange.SetCurrentRandom(); }
    float SetChaseLeaderSpeedWeightRangeCurrentRandom() { return _ChaseLeaderSpeedWeightRange.SetCurrentRandom(); }
  };

  float _PercentageTargetPosAngle1 = 60;
  float _PercentageTargetPosAngle2 = 25;
  float _PercentageTargetPosAngle3 = 10;
  float _PercentageTargetPosAngle4 = 5;
  bool _NeedBottomMarginByColliderHeight = true;
  bool _NeedFloatingHeightRange = false;
  MyRange _FloatingHeightRange{0.1f, 0.3f};
  bool _NeedCheckReturnToBound = false;
  float _SightWeightForCheckReturnToBound = 1.5f;
  MyRange _CowardModeDurationRange{10, 20};
  MyRange _NoCowardModeDurationRange{10, 20};
  MyRange _CowardDistanceRangeForWeight{0.5f, 3};
  float _CowardWeight = 5;
  int _CowardFoodChainMax = 4;
  std::vector<CohesionData> _CohesionDatas;
  bool _IsCowardMode = false;
  float _ElapsedTimeForCowardMode = 0;
  float _CowardModeDuration = 0;
  float _ElapsedTimeForcCheckReturnToBound = 0;
  float _CheckReturnToBoundTerm = 1;
  float _IgnoreCohesionElapsedTime = 0;
  float _IgnoreCohesionDuration = 0;
  /// The camera's pitch, in degrees, under which a fish out of view is turned at once to its new target.
  static constexpr float _CameraHorizontalAngleMax = 10;
  int _FishiesBufferCount = 0;
  engine::Ref<AFish> _LeaderFish;
  int _CohesionFishiesCount = 0;
  bool IsIgnoringCohesion = false;

  float PercentageTargetPosAngle1() const { return _PercentageTargetPosAngle1; }
  float PercentageTargetPosAngle2() const { return _PercentageTargetPosAngle2; }
  float PercentageTargetPosAngle3() const { return _PercentageTargetPosAngle3; }
  float PercentageTargetPosAngle4() const { return _PercentageTargetPosAngle4; }
  bool NeedFloatingHeightRange() const { return _NeedFloatingHeightRange; }
  /// The height band above the tank's bottom that a floating fish keeps to.
  const MyRange& FloatingHeightRange() const { return _FloatingHeightRange; }
  bool IsCowardMode() const { return _IsCowardMode; }
  void SetIsCowardMode(bool coward) { _IsCowardMode = coward; }
  float IgnoreCohesionElapsedTime() const { return _IgnoreCohesionElapsedTime; }
  void SetIgnoreCohesionElapsedTime(float seconds) { _IgnoreCohesionElapsedTime = seconds; }

  /// Writes a new target into the info controller, and turns a fish that is out of view to face it at once while
  /// the camera looks nearly level.
  virtual void ChangeTargetPos(float targetPosDistance, float targetPosHeightAngleMax);
  /// Within the viewport widened by the sight weight, a test centred on the view's bottom-left corner.
  bool IsInCamera() const;
  bool IsCameraInHorizontalAngle() const;
  /// `v` with its elevation limited to `angleYMax` degrees.
  static engine::Vector3 GetLimitedAngleYVector(engine::Vector3 v, float angleYMax);
  void InitCowardMode();
  void UpdateCowardMode();
  /// The speed factor from the distance to a school leader; 1 without one.
  float GetSpeedWeight() const;
  /// The last row whose minimum count the school reaches; none when no row does.
  const CohesionData* GetCohesionData(int count) const;
  engine::Vector3 GetCohesionVectorByPos(const std::vector<engine::Ref<AFish>>& fishies, int count,
                                         CohesionData& data) const;
  engine::Vector3 GetCohesionVectorByDirection(const std::vector<engine::Ref<AFish>>& fishies, int count) const;
  /// Repulsion from the fish within the coward distance.
  engine::Vector3 GetCowardVector() const;
  /// Whether another fish of the tank is within the coward distance; the fish itself does not count.
  bool IsThereBigFish() const;

  void OnMyStart() override { InitCowardMode(); }
  void OnMyUpdate() override;
  void OnMyLateUpdate() override {}

 private:
  engine::Ref<engine::Camera> Camera() const;
};

class NormalAIController final : public AAIController {};

}  // namespace Aquarium::Fish
