/*
 * Moves an avatar in one of two ways, by a clicked destination or by the keys, and keeps the main
 * camera behind it. A click hands the destination to the NavAgent and sets _isAutoFindPath, which
 * shuts out the keys and the camera's pitch until StopOnArrival clears it. Both ways go through
 * SetWalking, so _isMoving and the animation change together. The camera is placed in the late
 * update, after the avatar's own update has moved it. DrawDebugPath and DoMove work on a
 * separately computed path and are not called from the update.
 */
#include "characters/art/test_path_finding.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/world/clock.h"

namespace Avatar {
namespace {

using engine::Input;
using engine::MouseButton;
using engine::State;
using engine::Time;
using engine::Vector3;

constexpr float kArrivalDistance = 0.2f;
constexpr float kDeadZone = 0.01f;
constexpr float kCornerSpeed = 10;
// In degrees a second.
constexpr float kTurnSpeed = 90;
constexpr float kPitchSpeed = -30;
constexpr float kCameraTurnSpeed = 180;

}  // namespace

// Angles read from 0 to 360 show a small negative pitch as a large number. With min -5 and max 30,
// a pitch of 40 becomes 30, 340 becomes -5, and 357, which is -3, is kept. The split lies at 360 -
// max, so 200 also becomes 30.
float ClampCameraPitch(float pitch, float min, float max) {
  if (pitch > max && pitch <= 360 - max) return max;
  return pitch > 360 - max && pitch < 360 + min ? min : pitch;
}

void TestPathFinding::OnCreate() {
  _pathFindAgent = node().GetComponent<engine::NavAgent>();
  _animCtrller = node().AddComponent<CharacterAnimController>();
  if (const auto marker = engine::Node::Find("MouseClickPointLight")) {
    // The reference is taken before the marker is hidden, so a later click can show it without
    // searching again.
    _mouseClickLightTrans = marker->transform();
    marker->SetActive(false);
  }
  InitCamera();
}

void TestPathFinding::OnUpdate() {
  // Keeps min below 0 and max above 0, which ClampCameraPitch relies on, even when the fields are
  // edited while running.
  minCameraAngleX = engine::Clamp(minCameraAngleX, -20, -0.1f);
  maxCameraAngleX = engine::Clamp(maxCameraAngleX, 1, 80);
  if (_isMoving) StopOnArrival();
  // Comes before the return below, so a new click can redirect a walk that is still under way.
  FollowClick();
  if (_isAutoFindPath) return;
  FollowKeys();
  PitchCamera();
}

void TestPathFinding::OnLateUpdate() {
  if (const auto camera = _avatarCameraTrans) {
    // Takes over the avatar's heading but keeps the camera's own pitch. At 180 degrees a second, a
    // quarter turn is caught up in half a second.
    const auto behind = engine::Quaternion::Euler(camera->eulerAngles().WithY(transform().eulerAngles().y));
    camera->SetRotation(engine::RotateTowards(camera->rotation(), behind, kCameraTurnSpeed * Time().deltaTime()));
  }
  // The turn above changes the camera's forward direction, so its position has to be worked out
  // again afterwards.
  InitCamera();
}

void TestPathFinding::InitCamera() {
  // The camera may come later in the scene than the avatar.
  if (!_avatarCameraTrans) {
    const auto camera = engine::Camera::Main();
    if (!camera) return;
    _avatarCameraTrans = camera->transform();
  }
  // With the avatar at the origin, a height of 3, a distance of 10 and a level camera facing along
  // +z, the camera stands at (0, 3, -10).
  const Vector3 aim = transform().position() + Vector3::Up() * avatarHeight;
  _avatarCameraTrans->SetPosition(aim - _avatarCameraTrans->forward() * distance);
}

void TestPathFinding::DoStartAutoFindPath(Vector3 destination) {
  _targetPos = destination;
  // A walk under way may hold a path to its old target; DrawDebugPath would go on drawing that one
  // if it were kept.
  if (_isMoving) _resultNavPath.reset();
  // Corner 0 is where the path begins, so the first corner to head for is 1.
  _pathIndex = 1;
  _pathFindAgent->SetDestination(destination);
  if (const auto marker = _mouseClickLightTrans) {
    // The marker keeps its own height above the ground and takes just x and z from the
    // destination.
    marker->SetPosition(destination.WithY(marker->position().y));
    marker->node().SetActive(true);
  }
  _isAutoFindPath = true;
  SetWalking(true);
}

void TestPathFinding::DrawDebugPath() {
  if (!_isMoving) return _resultNavPath.reset();
  if (!_resultNavPath) engine::Navigation::FindPath(transform().position(), _targetPos, _resultNavPath.emplace());

  const std::vector<Vector3>& corners = _resultNavPath->corners;
  std::vector<Vector3> ends;
  // Lines are given as pairs of ends, so the corners A, B, C become A, B, B, C. Fewer than two
  // corners give no line.
  for (std::size_t i = 1; i < corners.size(); ++i) ends.insert(ends.end(), {corners[i - 1], corners[i]});
  engine::Material red(engine::Shader::Find("Unlit/Color"));
  red.SetColor(engine::Material::kMainColor, engine::Color::Red());
  engine::DrawLines(ends, red);
}

void TestPathFinding::DoMove() {
  engine::LogError("path index = " + std::to_string(_pathIndex));
  const std::vector<Vector3>& corners = engine::Require(_resultNavPath).corners;
  const Vector3 here = transform().position();
  if (here == engine::At(corners, _pathIndex)) {
    if (_pathIndex == std::ssize(corners) - 1) return Halt();
    ++_pathIndex;
  }
  // MoveTowards stops at the corner instead of passing it, and Move takes an offset, hence the
  // subtraction. A frame of 0.02 seconds covers at most 0.2 units.
  _pathFindAgent->Move(engine::MoveTowards(here, corners[_pathIndex], kCornerSpeed * Time().deltaTime()) - here);
}

// May be called every frame: ChangeState touches the animator just when the state differs from the
// remembered one.
void TestPathFinding::SetWalking(bool walking) {
  using AnimState = CharacterAnimController::AnimState;
  _isMoving = walking;
  _animCtrller->ChangeState(walking ? AnimState::Run : AnimState::Stand);
}

void TestPathFinding::Halt() {
  SetWalking(false);
  _targetPos = Vector3::Zero();
}

void TestPathFinding::StopOnArrival() {
  // The destination, not the path, which a walk by the keys does not have.
  if (engine::Distance(transform().position(), _pathFindAgent->destination()) > kArrivalDistance) return;
  Halt();
  _isAutoFindPath = false;
  _pathFindAgent->ClearPath();
}

void TestPathFinding::FollowClick() {
  const Input& input = State<Input>();
  // The main camera is looked up on the frame of the press; on other frames the null ends the
  // method early.
  const auto camera = input.WentDown(MouseButton::Primary) ? engine::Camera::Main() : nullptr;
  if (!camera) return;
  if (const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()))) {
    DoStartAutoFindPath(hit->point);
  }
}

void TestPathFinding::FollowKeys() {
  const float turn = State<Input>().Axis("Horizontal");
  const float walk = State<Input>().Axis("Vertical");
  // Runs with both axes at rest as well, which is how letting go of the keys brings the avatar
  // back to standing.
  SetWalking(std::abs(turn) > kDeadZone || std::abs(walk) > kDeadZone);
  if (!_isMoving) return;
  transform().Rotate(Vector3::Up(), turn * kTurnSpeed * Time().deltaTime());
  transform().Translate(Vector3::Forward() * (walk * moveSpeed * Time().deltaTime()));
}

void TestPathFinding::PitchCamera() {
  const Input& input = State<Input>();
  const float drag = input.Axis("Mouse Y");
  if (!_avatarCameraTrans || !input.IsHeld(MouseButton::Secondary) || std::abs(drag) < kDeadZone) return;
  _avatarCameraTrans->Rotate(Vector3::Right(), drag * kPitchSpeed * Time().deltaTime());
  // Read back after the turn because the angles come as 0 to 360, which a plain clamp to a
  // negative minimum would misread. The camera's position follows in the late update.
  const Vector3 angles = _avatarCameraTrans->localEulerAngles();
  _avatarCameraTrans->SetLocalEulerAngles(angles.WithX(ClampCameraPitch(angles.x, minCameraAngleX, maxCameraAngleX)));
}

}  // namespace Avatar
