#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/math/quaternion.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/world/node.h"

namespace Tankora {

enum class FISH_SWIM { Small = 0, Normal = 1, Big = 2 };
enum class FISH_DIR { Right = 0, Left = 1 };
enum class FISH_ROTATE { InvalidState = -1, Go, Big_Turn, Short_Turn, U_Turn_Pre, U_Turn, Turn_To_Bait, Max };
enum class FISH_SPEED { InvalidState = -1, Up, Down, Escape, Eat_Bait, Max };
enum class AquaFishState { MoveFree = 0, Show = 1, Hide = 2 };

/// A swimmer that keeps to what a camera sees at its depth, on its own: it moves its node in its parent's space, runs
/// one turning state and one speed state at a time, grows with its depth, and can swim to a sinking bait and eat it.
/// It sets the animation speed of the registered character `CharacterId`. Set `cam` and `CharacterId`, call `Init`,
/// then place it with `SetCenterPos` or `CenterPos`; nothing runs before `Init`.
class TankoraFish : public engine::Component {
 public:
  using Operation = void (TankoraFish::*)();
  using EatCallback = engine::Callback<void()>;

  int CharacterId() const { return m_iCharacterId; }
  void SetCharacterId(int id) { m_iCharacterId = id; }
  const engine::Ref<engine::Camera>& cam() const { return m_Camera; }
  void SetCam(const engine::Ref<engine::Camera>& camera) { m_Camera = camera; }
  float DefaultVelocity() const { return m_fDefaultVelocity; }
  void SetDefaultVelocity(float velocity) { m_fDefaultVelocity = velocity; }
  float EscapeVelocityRatio() const { return m_fEscapeVelocityRatio; }
  void SetEscapeVelocityRatio(float ratio) { m_fEscapeVelocityRatio = ratio; }
  void SetLength(float length) { m_fFishLength = length; }
  void SetSwimType(FISH_SWIM type) { m_eFishSwimType = type; }
  void SetRange(float range) { m_fRange = range; }
  /// Also sets the character's animator speed.
  void SetAnimationSpeed(float speed);
  /// The swim centre, without depth limits.
  void SetCenterPos(engine::Vector3 center) { SetCenterPos(center, 0, 0); }
  /// 0 and 0 mean no depth limits.
  void SetCenterPos(engine::Vector3 center, float zMin, float zMax);

  void SetVelocityRatio(float min, float max);
  void SetSpeedDurationTime(float min, float max);
  void SetNextRotateTime(float min, float max);
  /// Yaw ranges in degrees: a turn to the right, and one to the left.
  void SetActionRadius(float rightMin, float rightMax, float leftMin, float leftMax);

  void Init();
  void SetFishRotateState(FISH_ROTATE state);
  void SetFishSpeedState(FISH_SPEED state);
  void SetRandomPlacement();
  /// Draws the first skinned renderer under the fish with `shader`, and counts `num` frames of texture animation.
  void SetAquaShader(const std::shared_ptr<engine::Shader>& shader, int num);
  /// Whether the fish is out of the view, scaled by `ratio`. Refreshes the limits of placement too.
  bool CheckOutOfCamera(float ratio);
  void ActionEscape();
  void ActionEatBait(const engine::Ref<engine::Node>& bait, float sinkSpeed, float rotateSpeed, float existTime,
                     EatCallback eatCallback);
  void DestoryBait();
  void Dispose() { DestoryBait(); }

  FISH_ROTATE RotateState() const { return m_eFishState; }
  FISH_SPEED SpeedState() const { return m_eFishSpeedState; }
  float Velocity() const { return m_fVelocity; }
  engine::Vector3 CenterPos() const { return m_posCenter; }
  int TextureFrame() const { return m_iTexAniCnt; }
  bool m_bIgnore = false;

 private:
  void OnCreate() override { m_tmFish = transform(); }
  void OnStart() override;
  void OnUpdate() override;

  void AdvanceTextureAnimation(float deltaTime);
  void MoveAndScale(float deltaTime);
  engine::Vector3 LocalForward() const;
  bool IsBig() const { return m_eFishSwimType == FISH_SWIM::Big; }
  void SetCharacterAnimatorSpeed(float speed) const;
  /// The yaw, pitch and length of a turn that starts now.
  void BeginTurn(float minYaw, float maxYaw);
  void EnterSpeedPhase(float ratioMin, float ratioMax);
  bool UpdateSpeedPhase();
  engine::Vector3 BitePoint() const;

  // Turning states: entry, then every frame.
  void SetGo();
  void UpdateGo();
  void SetBigTurn();
  void UpdateBigTurn();
  void SetShortTurn();
  void UpdateShortTurn();
  void SetUTurnPre();
  void UpdateUTurnPre();
  void SetUTurn();
  void UpdateUTurn();
  void SetTurnToBait() {}
  void UpdateTurnToBait();
  // Speed states.
  void SetUp();
  void UpdateUp();
  void SetDown();
  void UpdateDown();
  void SetEscape();
  void UpdateEscape();
  void SetEatBait() {}
  void UpdateEatBait();

  int m_iCharacterId = 0;
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::Transform> m_tmFish;

  float m_fFishLength = 0;
  FISH_SWIM m_eFishSwimType = FISH_SWIM::Small;
  float m_fMaxModelScale = 3;

  engine::Vector3 m_posCenter{0, 0, 1};
  float m_fRange = 1;
  float m_fPosXRatio = 1.5f;
  engine::Vector3 m_vWorldPosMax;
  float m_fFishRangeY = 0;
  float m_fZMin = 0, m_fZMax = 0;
  float m_fFar = 30;
  engine::Rect m_cameraPixelRect;

  float m_fVelocity = 0.3f;
  float m_fDefaultVelocity = 0.3f;
  float m_fGoalVelocity = 0;
  float m_fDeltaVelocity = 0;
  float m_fVelocityRatioMin = 0.5f, m_fVelocityRatioMax = 3;
  float m_fNextSpeedTime = 0;
  float m_fSpeedDurationTimeMin = 2, m_fSpeedDurationTimeMax = 4;
  float m_fEscapeVelocityRatio = 1.2f;
  float m_fAnimationSpeed = 0;

  FISH_DIR m_eFishDir = FISH_DIR::Left;
  float m_fFishRightAngleMin = 45, m_fFishRightAngleMax = 135;
  float m_fFishLeftAngleMin = 225, m_fFishLeftAngleMax = 315;
  engine::Quaternion m_rotFrom, m_rotTo;
  float m_fRotateDurationTime = 0;
  float m_fNextRotateTime = 0;
  float m_fNextRotateTimeMin = 1, m_fNextRotateTimeMax = 3;
  float m_fRotateAngle = 0;
  engine::Vector3 m_v3RotateAxis;

  FISH_ROTATE m_eFishState = FISH_ROTATE::InvalidState;
  FISH_SPEED m_eFishSpeedState = FISH_SPEED::InvalidState;
  float m_fRotateTimer = 0;
  float m_fSpeedTimer = 0;

  std::array<Operation, 6> SetFishRotaeFunc{};
  std::array<Operation, 6> UpdateFishRotateFunc{};
  std::array<Operation, 4> SetFishSpeedFunc{};
  std::array<Operation, 4> UpdateFishSpeedFunc{};

  engine::Ref<engine::Node> m_BaitGo;
  float m_BaitExistTime = 0;
  float m_BaitExistTick = 0;
  float m_BaitSinkSpeed = 0;
  float m_BaitRotateSpeed = 0;
  EatCallback m_EatBaitCallback;

  std::shared_ptr<engine::Material> m_mtrlFish;
  int m_iTexAniCnt = 0;
  int m_iTexAniNum = 0;
  float m_fAccumAniTime = 0;
};

}  // namespace Tankora
