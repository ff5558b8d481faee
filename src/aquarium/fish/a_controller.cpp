/*
 * Stores the enabled flag before calling the matching hook, and lets the three per-frame wrappers
 * reach their hooks only while that flag is set.
 */
#include "aquarium/fish/a_controller.h"

#include "aquarium/fish/a_fish.h"

namespace Aquarium::Fish {

void AController::Enable() {
  _isEnabled = true;
  OnMyEnable();
}

void AController::Disable() {
  _isEnabled = false;
  OnMyDisable();
}

void AController::Init(AFish& owner) {
  Owner = owner;
  OnInit();
}

void AController::MyUpdate() {
  if (_isEnabled) OnMyUpdate();
}

void AController::MyFixedUpdate() {
  if (_isEnabled) OnMyFixedUpdate();
}

void AController::MyLateUpdate() {
  if (_isEnabled) OnMyLateUpdate();
}

}  // namespace Aquarium::Fish
