#pragma once

#include "engine/world/component.h"
#include "fishing/view/states.h"

namespace Fishing {

/// The status contract of every part of the fishing view. The root drives its parts only through the non-virtual
/// operations below; each part says what a status means to it in the seven hooks.
class BaseObject : public engine::Component {
 public:
  States::ACTIVE_STATUS activeStatus = States::ACTIVE_STATUS::DEACTIVE;
  States::PLAY_STATUS playStatus = States::PLAY_STATUS::Play;
  States::FISHING_STATUS fishingStatus = States::FISHING_STATUS::Idle;
  States::FISHING_STATUS lastStatus = States::FISHING_STATUS::Idle;
  /// Seconds of scaled frame time spent in the current status.
  float statusTick = 0;

  /// Active, playing and in Idle, then OnInit. `statusTick` keeps its value.
  void Init();
  void Dispose();
  void Pause();
  void Resume();
  /// Restarts the status clock, remembers the status it leaves, resets on a change into Idle, then OnSetStatus.
  /// There is no guard: any status may follow any other, itself included, and unknown ones are stored too.
  void SetStatus(States::FISHING_STATUS status, int type);
  /// Advances `statusTick` by the frame's scaled delta time, then OnUpdateStatus.
  void UpdateStatus();

  bool isActive() const { return activeStatus == States::ACTIVE_STATUS::ACTIVE; }
  bool isPlaying() const { return playStatus == States::PLAY_STATUS::Play; }

 protected:
  virtual void OnInit() = 0;
  virtual void OnDispose() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnReset() = 0;
  virtual void OnSetStatus(States::FISHING_STATUS status, int type) = 0;
  virtual void OnUpdateStatus() = 0;
};

}  // namespace Fishing
