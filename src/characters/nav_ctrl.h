#pragma once

#include "characters/controller.h"
#include "engine/core/callback.h"
#include "engine/navigation/nav_agent.h"

namespace Core::CharacterX {

class Character;
using NavCallBack = engine::Callback<void(int)>;

/// Moves a character over the navigation mesh: along a path, by steps, or straight to a point. It has no frame hook:
/// the scripts call the two updates. Without an agent it only stores its settings.
class NavCtrl final : public engine::Object, public IDispose {
 public:
  enum class AutoFindPathState { None, Prepare, Ready };

  explicit NavCtrl(Ref<Character> owner = nullptr) : Owner(std::move(owner)) {}

  const Ref<engine::NavAgent>& NavMeshAgent() const { return agent; }
  /// Always zero.
  Vector3 Target() const { return Vector3::Zero(); }
  float Speed() const { return speed; }
  float Height() const { return height; }
  float Radius() const { return radius; }
  bool Enable() const { return enable; }
  /// Whether a straight move is under way.
  bool IsMoving() const { return isMoving; }
  bool IsOnNavMesh() const { return agent && agent->isOnMesh(); }
  int GetNavAutoFindPathState() const { return static_cast<int>(_AutoFindPathState); }

  /// Makes the agent start, stop and turn at once, and avoid nobody. Its speed and size stay as they are.
  void SetNavMeshAgent(const Ref<engine::NavAgent>& value);
  void SetNavSpeed(float value);
  void SetNavHeight(float value);
  void SetNavRadius(float value);
  void SetNavEnable(bool value);
  void SetNavAvoidancePriority(int priority);
  void SetNavObstacleAvoidanceType(engine::NavAvoidance type);
  /// It is kept, and never called.
  void SetNavCallBack(NavCallBack callBack) { CallBack = std::move(callBack); }

  /// Starts along a path. It ends a straight move and releases a stop.
  void SetNavTarget(Vector3 destination);
  void UpdateNavAutoFindPath();
  /// One frame's step, which ends the walk along a path. The direction's length counts.
  void SetNavMove(Vector3 direction);
  /// Starts a straight move; the target's height is ignored.
  void SetNavMoveTarget(Vector3 targetPos);
  void UpdateNavMove();
  /// Stopping gives the path up for good.
  void SetNavStop(bool stop);
  /// Puts a character that has left the mesh onto its nearest point, or else onto the one nearest to `srcPosOnNav`.
  void ProcessNotOnNavMesh(Vector3 srcPosOnNav);

  void Dispose() override;

 private:
  /// The owner's; empty when there is no owner or no agent to move it.
  Ref<engine::Transform> Body() const;
  void AbandonPath();

  Ref<Character> Owner;
  Ref<engine::NavAgent> agent;
  float speed = 1;
  float height = 0;
  float radius = 0;
  bool enable = true;
  NavCallBack CallBack;
  bool isMoving = false;
  Vector3 _MoveTargetPos;
  AutoFindPathState _AutoFindPathState = AutoFindPathState::None;
};

}  // namespace Core::CharacterX
