/*
 * Runs two state machines side by side, one for the heading and one for the speed, through tables
 * of member functions indexed by the state's value. Entering a state zeroes its timer and calls
 * its setter, which may draw times, angles or speeds; each frame OnUpdate calls the matching
 * update, which may enter the next state. The two meet in MoveAndScale, which moves the fish along
 * its heading at m_fVelocity. An escape or a bait sets both machines at once, and a finished bait
 * sends both back to their usual cycle.
 */
#include "aquarium/swimmer/tankora_fish.h"

#include <algorithm>
#include <cmath>

#include "characters/avatar/avatar.h"
#include "characters/character_manager.h"
#include "engine/math/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/clock.h"

namespace Tankora {

using engine::Quaternion;
using engine::Vector3;
using engine::Random::Range;

namespace {

// Seconds per texture frame, which allows at most 40 frames a second.
constexpr float kTextureFrameTime = 0.025f;
// Share of the remaining angle closed per frame; after ten frames about 35 percent of it is left.
constexpr float kLevelling = 0.1f;

// InvalidState gives -1, so callers test the sign before they index a table.
template <class State>
int Slot(State state) {
  return static_cast<int>(state);
}

}  // namespace

void TankoraFish::SetAnimationSpeed(float speed) {
  m_fAnimationSpeed = speed;
  SetCharacterAnimatorSpeed(speed);
}

// Passes the speed on without storing it, so m_fAnimationSpeed stays the base that
// UpdateSpeedPhase scales.
void TankoraFish::SetCharacterAnimatorSpeed(float speed) const {
  using Core::CharacterX::CharacterManager;
  if (!CharacterManager::Exists()) return;
  if (const auto character = CharacterManager::Instance().GetCharacter(m_iCharacterId)) {
    character->SetAnimatorSpeed(speed);
  }
}

void TankoraFish::SetCenterPos(Vector3 center, float zMin, float zMax) {
  m_posCenter = center;
  m_tmFish->SetLocalPosition(center);
  // The view's top right corner at the centre's depth gives the limits for placement; without a
  // camera the earlier limits stay.
  if (m_Camera) {
    m_vWorldPosMax = m_Camera->ScreenToWorldPoint(
        {static_cast<float>(m_Camera->pixelWidth()), static_cast<float>(m_Camera->pixelHeight()), center.z});
  }
  m_fFishRangeY = 0.8f * m_vWorldPosMax.y;
  m_fZMin = zMin;
  m_fZMax = zMax;
}

void TankoraFish::SetVelocityRatio(float min, float max) {
  m_fVelocityRatioMin = min;
  m_fVelocityRatioMax = max;
}

void TankoraFish::SetSpeedDurationTime(float min, float max) {
  m_fSpeedDurationTimeMin = min;
  m_fSpeedDurationTimeMax = max;
}

void TankoraFish::SetNextRotateTime(float min, float max) {
  m_fNextRotateTimeMin = min;
  m_fNextRotateTimeMax = max;
}

void TankoraFish::SetActionRadius(float rightMin, float rightMax, float leftMin, float leftMax) {
  m_fFishRightAngleMin = rightMin;
  m_fFishRightAngleMax = rightMax;
  m_fFishLeftAngleMin = leftMin;
  m_fFishLeftAngleMax = leftMax;
}

void TankoraFish::Init() {
  // The order of each table must match its enum, since the state's value is the index.
  SetFishRotaeFunc = {&TankoraFish::SetGo,       &TankoraFish::SetBigTurn, &TankoraFish::SetShortTurn,
                      &TankoraFish::SetUTurnPre, &TankoraFish::SetUTurn,   &TankoraFish::SetTurnToBait};
  UpdateFishRotateFunc = {&TankoraFish::UpdateGo,       &TankoraFish::UpdateBigTurn, &TankoraFish::UpdateShortTurn,
                          &TankoraFish::UpdateUTurnPre, &TankoraFish::UpdateUTurn,   &TankoraFish::UpdateTurnToBait};
  SetFishSpeedFunc = {&TankoraFish::SetUp, &TankoraFish::SetDown, &TankoraFish::SetEscape, &TankoraFish::SetEatBait};
  UpdateFishSpeedFunc = {&TankoraFish::UpdateUp, &TankoraFish::UpdateDown, &TankoraFish::UpdateEscape,
                         &TankoraFish::UpdateEatBait};

  // The velocity has to be set before the Down state is entered, because EnterSpeedPhase works out
  // its acceleration from it.
  m_fVelocity = m_fDefaultVelocity;
  m_eFishDir = FISH_DIR::Left;
  m_rotFrom = m_rotTo = Quaternion::Identity();
  m_fRotateTimer = m_fSpeedTimer = 0;
  SetFishRotateState(FISH_ROTATE::Go);
  SetFishSpeedState(FISH_SPEED::Down);
}

// The timer is zeroed before the setter runs. InvalidState is stored but calls no setter, and
// OnUpdate then skips the turning update.
void TankoraFish::SetFishRotateState(FISH_ROTATE state) {
  m_eFishState = state;
  m_fRotateTimer = 0;
  if (Slot(state) >= 0 && Slot(state) < Slot(FISH_ROTATE::Max)) (this->*SetFishRotaeFunc[Slot(state)])();
}

void TankoraFish::SetFishSpeedState(FISH_SPEED state) {
  m_eFishSpeedState = state;
  m_fSpeedTimer = 0;
  if (Slot(state) >= 0 && Slot(state) < Slot(FISH_SPEED::Max)) (this->*SetFishSpeedFunc[Slot(state)])();
}

// Relies on limits already taken from the camera by SetCenterPos or CheckOutOfCamera; while they
// are still zero, x and y come out as 0. The depth of the centre is kept.
void TankoraFish::SetRandomPlacement() {
  m_tmFish->SetLocalRotation(Quaternion::Euler(0, Range(0.f, 360.f), 0));
  m_posCenter.x = Range(-m_vWorldPosMax.x, m_vWorldPosMax.x);
  m_posCenter.y = Range(-m_vWorldPosMax.y, m_vWorldPosMax.y);
  m_tmFish->SetLocalPosition(m_posCenter);
}

void TankoraFish::SetAquaShader(const std::shared_ptr<engine::Shader>& shader, int num) {
  m_iTexAniNum = num;
  m_iTexAniCnt = 0;
  m_fAccumAniTime = 0;
  const auto renderer = node().GetComponentInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
  if (!renderer) return;
  // AdvanceTextureAnimation counts no frames until a material has been found here.
  if (const auto material = renderer->material()) {
    m_mtrlFish = material;
    material->shader = shader;
  }
}

void TankoraFish::OnStart() {
  if (m_Camera) m_cameraPixelRect = m_Camera->pixelRect();
}

void TankoraFish::OnUpdate() {
  // Nothing is set up before Init fills the tables.
  if (!SetFishRotaeFunc[0]) return;
  const float deltaTime = engine::Time().deltaTime();
  AdvanceTextureAnimation(deltaTime);
  if (m_bIgnore) return;

  if (Slot(m_eFishState) >= 0) (this->*UpdateFishRotateFunc[Slot(m_eFishState)])();
  // The state is read again because the update above may have changed it. Looking along the same
  // forward with an upright up vector takes out roll but keeps yaw and pitch.
  if (m_eFishState != FISH_ROTATE::Turn_To_Bait) {
    const Quaternion level = Quaternion::LookRotation(LocalForward(), Vector3::Up());
    m_tmFish->SetLocalRotation(engine::Slerp(m_tmFish->localRotation(), level, kLevelling));
    m_fRotateTimer += deltaTime;
  }

  if (Slot(m_eFishSpeedState) >= 0) (this->*UpdateFishSpeedFunc[Slot(m_eFishSpeedState)])();
  // UpdateEatBait places the fish itself, so the normal movement is left out; on the frame the
  // bait ends, the state is already Down and movement resumes.
  if (m_eFishSpeedState == FISH_SPEED::Eat_Bait) return;
  m_fSpeedTimer += deltaTime;
  MoveAndScale(deltaTime);
}

void TankoraFish::AdvanceTextureAnimation(float deltaTime) {
  if (!m_mtrlFish) return;
  m_fAccumAniTime += deltaTime;
  if (m_fAccumAniTime < kTextureFrameTime) return;
  m_fAccumAniTime = 0;
  if (++m_iTexAniCnt >= m_iTexAniNum) m_iTexAniCnt = 0;
}

Vector3 TankoraFish::LocalForward() const { return m_tmFish->localRotation() * Vector3::Forward(); }

// Adds a pull toward the centre to the fish's own swimming. The vertical part of the offset is
// nudged toward a random height on each frame, which makes the path waver.
void TankoraFish::MoveAndScale(float deltaTime) {
  const Vector3 toCenter = m_posCenter - m_tmFish->localPosition();
  const float drift = Range(-m_fFishRangeY, m_fFishRangeY);
  Vector3 pullDirection = toCenter.WithY(toCenter.y + (drift - toCenter.y) * deltaTime);

  Vector3 pull;
  const float distance = pullDirection.magnitude();
  // The pull grows with distance: at default velocity 0.3 and range 1, a fish 2 away is drawn back
  // at 0.6 per second. The zero test avoids normalizing an empty vector. Big fish get no pull, and
  // their offset stays at full length for the scale below.
  if (!IsBig() && distance != 0) {
    pullDirection = pullDirection.normalized();
    pull = pullDirection * m_fDefaultVelocity * (distance / m_fRange);
  }

  const float depthWeight = IsBig() ? 0.3f : 0.1f;
  // For a fish that is not big the offset has length 1 here, so a z of -1, the fish behind its
  // centre, gives 3 + 0.1 = 3.1. Types other than Small never drop below m_fMaxModelScale.
  float scale = m_fMaxModelScale - pullDirection.z * depthWeight;
  if (m_eFishSwimType != FISH_SWIM::Small) scale = std::max(scale, m_fMaxModelScale);
  m_tmFish->SetLocalScale(Vector3::One() * scale);
  m_tmFish->SetLocalPosition(m_tmFish->localPosition() + (LocalForward() * m_fVelocity + pull) * deltaTime);
}

bool TankoraFish::CheckOutOfCamera(float ratio) {
  if (!m_Camera) return false;
  const Vector3 local = m_tmFish->localPosition();
  // The visible area changes with depth, so the limits are taken again at the fish's present z;
  // SetUTurnPre picks its new centre from them.
  m_vWorldPosMax = m_Camera->ScreenToWorldPoint(
      {static_cast<float>(m_Camera->pixelWidth()), static_cast<float>(m_Camera->pixelHeight()), local.z});
  m_fFishRangeY = 0.8f * m_vWorldPosMax.y;

  Vector3 place = m_tmFish->position();
  // With the ratio 1.5 an x of 4 is tested as -2, so in a view centred on x 0 a big fish may go
  // twice as far sideways before it counts as out.
  if (IsBig()) place.x -= place.x * m_fPosXRatio;
  const Vector3 screen = m_Camera->WorldToScreenPoint(place);
  const engine::Rect& rect = m_cameraPixelRect;
  const bool outSideways = screen.x < rect.x * ratio || screen.x > rect.xMax() * ratio || screen.y < rect.y * ratio;
  // With depth limits set, the fish must also stay in the lower half of the view, and m_fZMin and
  // m_fZMax replace the test against m_fFar.
  if (m_fZMin != 0 || m_fZMax != 0) {
    return outSideways || screen.y > rect.yMax() * 0.5f || local.z > m_fZMax || local.z < m_fZMin;
  }
  const float far = m_fFar * (IsBig() ? 0.75f : 0.9f);
  return outSideways || screen.z < -3 || screen.z > far || screen.y > rect.yMax() * ratio;
}

void TankoraFish::ActionEscape() {
  SetFishSpeedState(FISH_SPEED::Escape);
  if (IsBig() || engine::Random::Value() < 0.5f) {
    SetFishRotateState(FISH_ROTATE::Big_Turn);
  } else {
    SetFishRotateState(FISH_ROTATE::Short_Turn);
  }
}

// The fish takes over the bait: the node is destroyed when it is eaten or its time runs out, and
// the callback runs in both cases.
void TankoraFish::ActionEatBait(const engine::Ref<engine::Node>& bait, float sinkSpeed, float rotateSpeed,
                                float existTime, EatCallback eatCallback) {
  m_BaitGo = bait;
  m_BaitSinkSpeed = sinkSpeed;
  m_BaitRotateSpeed = rotateSpeed;
  m_BaitExistTime = existTime;
  m_BaitExistTick = 0;
  m_EatBaitCallback = std::move(eatCallback);
  SetFishSpeedState(FISH_SPEED::Eat_Bait);
  SetFishRotateState(FISH_ROTATE::Turn_To_Bait);
}

void TankoraFish::DestoryBait() {
  if (m_BaitGo) engine::Destroy(m_BaitGo);
  m_BaitGo = nullptr;
  m_EatBaitCallback = nullptr;
}

// Turning.

void TankoraFish::SetGo() { m_fNextRotateTime = Range(m_fNextRotateTimeMin, m_fNextRotateTimeMax); }

void TankoraFish::UpdateGo() {
  const bool due = m_fRotateTimer >= m_fNextRotateTime;
  // Tested before the timer matters, so the placement limits are refreshed on every frame of Go. A
  // fish that is out still waits for its turn time before it heads back.
  if (CheckOutOfCamera(1)) {
    if (due) SetFishRotateState(FISH_ROTATE::U_Turn_Pre);
  } else if (due) {
    const bool big = IsBig() || engine::Random::Value() < 0.5f;
    SetFishRotateState(big ? FISH_ROTATE::Big_Turn : FISH_ROTATE::Short_Turn);
  }
}

// The yaw is a heading in the parent's space, not an offset from the present one. The time grows
// with yaw and size and shrinks with speed: yaw 90 at scale 3 and velocity 0.3 takes 1 * 3 / 0.3 =
// 10 seconds.
void TankoraFish::BeginTurn(float minYaw, float maxYaw) {
  const float yaw = Range(minYaw, maxYaw);
  const auto pitch = static_cast<float>(Range(0, 10));
  m_rotFrom = m_tmFish->localRotation();
  m_rotTo = Quaternion::AngleAxis(yaw, Vector3::Up()) * Quaternion::AngleAxis(pitch, Vector3::Right());
  m_fRotateDurationTime = yaw / 90 * m_tmFish->localScale().x / m_fVelocity;
}

// A big turn crosses to the other side and flips m_eFishDir; a short turn draws a new heading on
// the side the fish already faces.
void TankoraFish::SetBigTurn() {
  if (m_eFishDir == FISH_DIR::Left) {
    BeginTurn(m_fFishRightAngleMin, m_fFishRightAngleMax);
    m_eFishDir = FISH_DIR::Right;
  } else {
    BeginTurn(m_fFishLeftAngleMin, m_fFishLeftAngleMax);
    m_eFishDir = FISH_DIR::Left;
  }
}

void TankoraFish::UpdateBigTurn() {
  if (m_fRotateTimer <= m_fRotateDurationTime) {
    const Quaternion along = engine::Slerp(m_rotFrom, m_rotTo, m_fRotateTimer / m_fRotateDurationTime);
    // The fish chases a point that itself moves along the arc, so it trails behind and eases into
    // the turn; the end of the turn does not snap it to m_rotTo.
    m_tmFish->SetLocalRotation(engine::Slerp(m_tmFish->localRotation(), along, kLevelling));
  } else {
    SetFishRotateState(FISH_ROTATE::Go);
  }
}

void TankoraFish::SetShortTurn() {
  if (m_eFishDir == FISH_DIR::Left) {
    BeginTurn(m_fFishLeftAngleMin, m_fFishLeftAngleMax);
  } else {
    BeginTurn(m_fFishRightAngleMin, m_fFishRightAngleMax);
  }
}

void TankoraFish::UpdateShortTurn() {
  // A fish that stands still has no end to its turn: it goes on at once.
  if (m_fRotateTimer <= m_fRotateDurationTime && std::isfinite(m_fRotateDurationTime)) {
    m_tmFish->SetLocalRotation(engine::Slerp(m_rotFrom, m_rotTo, m_fRotateTimer / m_fRotateDurationTime));
  } else {
    SetFishRotateState(FISH_ROTATE::Go);
  }
}

void TankoraFish::SetUTurnPre() {
  const Vector3 local = m_tmFish->localPosition();
  const Vector3 limit = m_vWorldPosMax;
  m_posCenter.x = Range(-limit.x, limit.x);
  // The range leans away from the edge the fish is near: with a limit of 5, a fish above 0 draws
  // from -5 to 2.5 and one below from -2.5 to 5.
  m_posCenter.y = local.y > 0 ? Range(-limit.y, 0.5f * limit.y) : Range(-0.5f * limit.y, limit.y);

  const Vector3 toCenter = (m_posCenter - local).normalized();
  const Vector3 forward = LocalForward();
  const float angle = engine::Angle(forward, toCenter);
  // The sign of the cross product picks the shorter way round; a target straight ahead or straight
  // behind gives 0 and turns about Up.
  m_v3RotateAxis = engine::Cross(forward, toCenter).y >= 0 ? Vector3::Up() : Vector3::Down();
  m_fRotateDurationTime = angle / 90 * m_tmFish->localScale().x / m_fVelocity;
  // This state spins through half the angle at a steady rate and U_Turn covers the rest: of 120
  // degrees, 60 are turned here.
  m_fRotateAngle = angle * 0.5f;
  SetFishSpeedState(FISH_SPEED::Up);
}

void TankoraFish::UpdateUTurnPre() {
  if (m_fRotateTimer <= m_fRotateDurationTime) {
    const float step = m_fRotateAngle / m_fRotateDurationTime * engine::Time().deltaTime();
    m_tmFish->SetLocalRotation(Quaternion::AngleAxis(step, m_v3RotateAxis) * m_tmFish->localRotation());
  } else {
    SetFishRotateState(FISH_ROTATE::U_Turn);
  }
}

// Sets no duration of its own: U_Turn runs for the time SetUTurnPre worked out. The aim is taken
// afresh because the fish has moved since then.
void TankoraFish::SetUTurn() {
  m_rotFrom = m_tmFish->localRotation();
  m_rotTo = Quaternion::LookRotation((m_posCenter - m_tmFish->localPosition()).normalized());
}

void TankoraFish::UpdateUTurn() {
  if (m_fRotateTimer <= m_fRotateDurationTime) {
    m_tmFish->SetLocalRotation(engine::Slerp(m_rotFrom, m_rotTo, m_fRotateTimer / m_fRotateDurationTime));
  } else {
    // The last blend stops short of the end, so the exact heading is set before going on.
    m_tmFish->SetLocalRotation(m_rotTo);
    SetFishRotateState(FISH_ROTATE::Go);
  }
}

void TankoraFish::UpdateTurnToBait() {
  if (!m_BaitGo) return;
  const Quaternion toBait = Quaternion::LookRotation(m_BaitGo->transform().position() - m_tmFish->position());
  // Works in world space, since the bait need not share the fish's parent.
  m_tmFish->SetRotation(engine::Slerp(m_tmFish->rotation(), toBait, kLevelling));
}

// Speed.

void TankoraFish::EnterSpeedPhase(float ratioMin, float ratioMax) {
  m_fGoalVelocity = m_fDefaultVelocity * Range(ratioMin, ratioMax);
  m_fNextSpeedTime = Range(m_fSpeedDurationTimeMin, m_fSpeedDurationTimeMax);
  // A steady acceleration that reaches the goal as the phase ends: from 0.3 to 0.9 in 2 seconds is
  // 0.3 per second. The drawn time is a divisor, so its range must stay above zero.
  m_fDeltaVelocity = (m_fGoalVelocity - m_fVelocity) / m_fNextSpeedTime;
}

bool TankoraFish::UpdateSpeedPhase() {
  if (m_fSpeedTimer < m_fNextSpeedTime) {
    m_fVelocity += m_fDeltaVelocity * engine::Time().deltaTime();
    // The animation runs faster while the fish speeds up and slower while it brakes: base 1 with a
    // change of -0.9 gives 0.1, which is raised to 0.2.
    SetCharacterAnimatorSpeed(std::max(0.2f, m_fAnimationSpeed * (1 + m_fDeltaVelocity)));
    return true;
  }
  // Setting the goal exactly removes the error that uneven frame times leave.
  m_fVelocity = m_fGoalVelocity;
  return false;
}

void TankoraFish::SetUp() {
  // Up draws from the upper half of the ratio range and Down from the lower: with 0.5 to 3 the
  // middle is 1.75. The two states hand over to each other when their time ends.
  const float middle = m_fVelocityRatioMin + (m_fVelocityRatioMax - m_fVelocityRatioMin) * 0.5f;
  EnterSpeedPhase(middle, m_fVelocityRatioMax);
}

void TankoraFish::UpdateUp() {
  if (!UpdateSpeedPhase()) SetFishSpeedState(FISH_SPEED::Down);
}

void TankoraFish::SetDown() {
  const float middle = m_fVelocityRatioMin + (m_fVelocityRatioMax - m_fVelocityRatioMin) * 0.5f;
  EnterSpeedPhase(m_fVelocityRatioMin, middle);
}

void TankoraFish::UpdateDown() {
  if (!UpdateSpeedPhase()) SetFishSpeedState(FISH_SPEED::Up);
}

void TankoraFish::SetEscape() {
  if (IsBig()) {
    // A big fish builds on its present speed, the others on their default speed: with a maximum
    // ratio of 3 their goal is 4.5 to 9 times the default.
    m_fGoalVelocity = m_fVelocity * m_fEscapeVelocityRatio;
    m_fNextSpeedTime = Range(0.5f, 1.f);
    m_fDeltaVelocity = (m_fGoalVelocity - m_fVelocity) / m_fNextSpeedTime;
  } else {
    m_fGoalVelocity = m_fDefaultVelocity * Range(1.5f * m_fVelocityRatioMax, 3 * m_fVelocityRatioMax);
    const float firstPhase = Range(0.5f * m_fSpeedDurationTimeMin, m_fSpeedDurationTimeMin);
    // The acceleration is spread over a time of its own, 1 to 2 seconds by default, while the
    // state lasts 0.5 to 1; UpdateEscape makes up the difference at the end.
    m_fDeltaVelocity = (m_fGoalVelocity - m_fVelocity) / firstPhase;
    m_fNextSpeedTime = Range(0.5f, 1.f);
  }
  SetCharacterAnimatorSpeed(1.2f);
}

void TankoraFish::UpdateEscape() {
  if (m_fSpeedTimer < m_fNextSpeedTime) {
    // An escape never slows the fish on the way; a goal below the present speed takes effect only
    // when the time is up.
    if (m_fGoalVelocity > m_fVelocity) m_fVelocity += m_fDeltaVelocity * engine::Time().deltaTime();
  } else {
    m_fVelocity = m_fGoalVelocity;
    SetFishSpeedState(FISH_SPEED::Down);
  }
}

// Falls back to the fish's own position whenever the manager, character, avatar or third hook
// point is absent.
Vector3 TankoraFish::BitePoint() const {
  using Core::CharacterX::CharacterManager;
  if (CharacterManager::Exists()) {
    if (const auto character = CharacterManager::Instance().GetCharacter(m_iCharacterId)) {
      if (const auto avatar = character->Avatar();
          avatar && avatar->_HookPoints.size() >= 3 && avatar->_HookPoints[2]) {
        return avatar->_HookPoints[2]->position();
      }
    }
  }
  return m_tmFish->position();
}

void TankoraFish::UpdateEatBait() {
  if (!m_BaitGo) return;
  const float deltaTime = engine::Time().deltaTime();
  engine::Transform& bait = m_BaitGo->transform();
  bait.SetPosition(bait.position() + Vector3::Down() * (m_BaitSinkSpeed * deltaTime));
  bait.SetLocalEulerAngles(bait.localEulerAngles() + Vector3::Up() * (m_BaitRotateSpeed * deltaTime));
  // Closes a share of the gap each frame, 4 percent at 0.02 seconds, so the approach slows as the
  // fish comes near.
  m_tmFish->SetPosition(engine::Lerp(m_tmFish->position(), bait.position(), 2 * deltaTime));

  if (m_BaitExistTick > m_BaitExistTime || engine::Distance(bait.position(), BitePoint()) < 0.2f) {
    // The copy keeps the callback alive if it calls DestoryBait itself, which clears the member.
    // It runs before the bait is destroyed, so the node still exists for it.
    const EatCallback eaten = m_EatBaitCallback;
    eaten();
    DestoryBait();
    m_BaitExistTick = 0;
    m_fRotateTimer = 0;
    m_rotFrom = m_rotTo = Quaternion::Identity();
    SetFishRotateState(FISH_ROTATE::Go);
    // Eating left m_fVelocity untouched, so it takes the goal of the phase that was cut short.
    // This must come before Down is entered, which replaces the goal and accelerates from this
    // speed.
    m_fVelocity = m_fGoalVelocity;
    SetFishSpeedState(FISH_SPEED::Down);
  } else {
    m_BaitExistTick += deltaTime;
  }
}

}  // namespace Tankora
