/*
 * Turns a joystick position into the aim's yaw, and the first touch into spinning or swinging the
 * landed fish. UpdateInput runs the touch part while the status is Show; OnShowTouch records the
 * finger, hands a new touch to TouchFish and then turns the fish's pivot. TouchFish casts a ray
 * from the fishing camera and starts animation, sound, ripple, vibration and rocking together.
 */
#include "fishing/cast/input_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "fishing/camera/view_links.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;
using States::FISHING_STATUS;

namespace {

constexpr std::string_view kSwing = "Swing";

}  // namespace

void InputCtrl::UpdateInput() {
  if (_FishingObject && _FishingObject->fishingStatus == FISHING_STATUS::Show) OnShowTouch();
}

void InputCtrl::OnIdleTouch(Vector3 joystickPos) {
  const Vector3 aim = Vector3(-joystickPos.x, 0, -joystickPos.z).normalized();
  // A centred stick gives no direction, so the angle is set to 0 instead of being measured from a
  // zero vector.
  const float angle = aim == Vector3() ? 0.f : engine::Angle(aim, Vector3::Forward());
  // The angle carries no side, so the sign comes from x. A stick at x = 1 aims at x = -1, which is
  // 90 degrees from forward, and gives a yaw of -90.
  const float yaw = aim.x > 0 ? angle : -angle;
  for (const Ref<engine::Transform>& pivot : _IdleRotateTrans) {
    if (pivot) pivot->SetLocalEulerAngles({0, yaw, 0});
  }
}

// Reads the first touch and ignores further fingers. Began, Ended and Canceled leave the spin at
// 0, so the fish holds still in that frame; the slow turn needs a frame with no touches.
void InputCtrl::OnShowTouch() {
  if (!_FishingObject) return;
  FishingObject& view = *_FishingObject;
  const auto touches = engine::State<engine::Input>().touches();
  float spin = 0;
  if (touches.empty()) {
    _TouchPos.reset();
  } else {
    const engine::Touch& touch = touches.front();
    switch (touch.phase) {
      case TouchPhase::Began:
        _TouchPos = touch.position;
        TouchFish(touch.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        _TouchPos = touch.position;
        spin = touch.deltaPosition.x;
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: _TouchPos.reset(); break;
    }
  }
  const Ref<engine::Transform> pivot = CameraX::ViewLinks::FishSpinPivot(view);
  if (!pivot) return;
  const float dt = engine::Time().deltaTime();
  // Serves as both the idle turning speed and the drag factor. At 30 with a frame of 0.02, the
  // idle turn is 0.6, while a drag of 10 to the right turns the fish by -6.
  const float slide = view.actionShow.fishSlideAngular;
  // Left alone, the fish keeps turning slowly; a finger turns it with its drag.
  const float turn = touches.empty() ? dt * slide : -(spin * dt * slide);
  pivot->Rotate(Vector3(0, turn, 0));
}

// Relies on OnShowTouch having checked _FishingObject, which is used here without a test.
void InputCtrl::TouchFish(engine::Vector2 screenPosition) {
  FishingObject& view = *_FishingObject;
  const Ref<CameraX::CameraObject> camera = view.cameraX;
  if (!camera || !camera->cam) return;
  const auto hit = engine::Physics::Raycast(camera->cam->ScreenPointToRay(screenPosition));
  if (!hit || !hit->collider) return;
  engine::Node& touched = hit->collider->node();
  // A hit on a node without a parent is ignored.
  if (!touched.parent()) return;
  Ref<engine::Animator> animator = touched.GetComponent<engine::Animator>();
  // The collider may sit on a part below the animated node, so the search goes up when the node
  // has no animator itself.
  if (!animator) animator = touched.GetComponentInParent<engine::Animator>();
  // While the swing plays on layer 0, further touches stop here, so the sound, ripple and rocking
  // do not restart in mid-swing.
  if (!animator || animator->CurrentStateName(0) == kSwing) return;
  animator->Play(kSwing);
  const Actions::ActionShow& show = view.actionShow;
  camera->PlaySFX(show.fishSwingSoundPlayer, show.fishSwingSound);
  camera->SetCameraRippleEnable(true, show.fishSwingTexture);
  camera->SetVibrate(1);
  // A rock of no length does not swing, rather than swinging infinitely fast.
  const float speed = show.fishRockTime > 0 ? -show.fishRockAngular / show.fishRockTime : 0;
  // The starting speed is negative for a positive angle: an angle of 20 over a time of 0.5 gives
  // -40.
  CameraX::ViewLinks::RockFish(view, show.fishRockAngular, show.fishRockAngularFactor, show.fishRockTime, speed);
}

}  // namespace Fishing
