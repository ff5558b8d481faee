/*
 * Keeps a part's status fields up to date and calls the matching hook after each change, so that a
 * hook sees the new values.
 */
#include "fishing/view/base_object.h"

#include "engine/world/clock.h"

namespace Fishing {

using States::FISHING_STATUS;

void BaseObject::Init() {
  activeStatus = States::ACTIVE_STATUS::ACTIVE;
  playStatus = States::PLAY_STATUS::Play;
  fishingStatus = FISHING_STATUS::Idle;
  lastStatus = FISHING_STATUS::Idle;
  OnInit();
}

void BaseObject::Dispose() {
  activeStatus = States::ACTIVE_STATUS::DEACTIVE;
  OnDispose();
}

void BaseObject::Pause() {
  playStatus = States::PLAY_STATUS::Pause;
  OnPause();
}

void BaseObject::Resume() {
  playStatus = States::PLAY_STATUS::Play;
  OnResume();
}

void BaseObject::SetStatus(FISHING_STATUS status, int type) {
  const FISHING_STATUS left = fishingStatus;
  statusTick = 0;
  fishingStatus = status;
  lastStatus = left;
  // Both status fields are set by now, and `OnReset` runs before `OnSetStatus`, so what the latter
  // sets up is not undone by the reset.
  if (status == FISHING_STATUS::Idle) OnReset();
  OnSetStatus(status, type);
}

void BaseObject::UpdateStatus() {
  statusTick += engine::Time().deltaTime();
  OnUpdateStatus();
}

}  // namespace Fishing
