#pragma once

#include <array>
#include <string>

#include "engine/core/callback.h"

/// A timer that counts scaled frame time on the GlobalTimer, which keeps it alive while it runs. It ticks at most once
/// a frame. Starting a running timer replaces what it was doing, without a call of its end function.
class ScriptTimer : public engine::Object {
 public:
  enum class UpdateType { None, FramePhase, LatePhase, Delay, Beat };
  using CALL_BACK = engine::Callback<>;

  /// One call after `delay`. The timer then stops, even if that call has started it again.
  void BeginTimerDelay(float delay, CALL_BACK tick);
  /// A call every `interval`.
  void BeginTimerBeat(float interval, CALL_BACK tick);
  /// After `delay`, a call every `interval`, late in the frame; `end` is called when the timer is stopped. An interval
  /// of 0 means every frame, and any other is at least as long as the current frame.
  void BeginTimer(float delay, float interval, CALL_BACK tick, CALL_BACK end);
  /// The same in the update phase.
  void BeginUpdateTimer(float delay, float interval, CALL_BACK tick, CALL_BACK end);
  /// As BeginTimer, with a second pair of callbacks that run after the scripts' own.
  void BeginTimerForHost(float delay, float interval, CALL_BACK tick, CALL_BACK end);

  /// Calls the end functions and forgets them. The tick functions stay, and with them whatever they refer to.
  void StopTimer();
  /// Only ends the ticks of BeginUpdateTimer: the timer still counts as running.
  void StopUpdateTimer();

  UpdateType updateType() const { return _updateType; }

  /// The chosen parts of the local time of day: "09:05:03".
  static std::string SystemTimeToString(bool showHours, bool showMinutes, bool showSeconds);

 private:
  void BeginRepeating(UpdateType type, float delay, float interval, CALL_BACK tick, CALL_BACK end);
  void WarnIfRunning() const;
  void SetTimerData(float delay, float interval);
  void Start(UpdateType type);
  void Unlist();
  void ResetTimer();
  /// Made once, so that starting and stopping again allocate nothing.
  const engine::Callback<void(float)>& ActionFor(UpdateType type);
  template <class F>
  static const engine::Callback<void(float)>& Made(engine::Callback<void(float)>& action, F function) {
    if (!action) action = std::move(function);
    return action;
  }

  void OnUpdate(float deltaTime);
  void UpdatePure(float deltaTime);
  void UpdateBeat(float deltaTime);
  void BeginNextInterval() { m_timeIndex = m_interval > 0 ? m_timeIndex - m_interval : 0; }

  float m_timeIndex = 0;  ///< Time gathered in the current delay or interval.
  float m_interval = 0;
  float m_delayTime = 0;
  UpdateType _updateType = UpdateType::None;
  CALL_BACK m_timeCallBack;
  CALL_BACK m_timerEndCallBack;
  CALL_BACK m_timeCallBackForHost;
  CALL_BACK m_timerEndCallBackForHost;
  std::array<engine::Callback<void(float)>, 3> _actions;  ///< Of a delay, a beat, and the rest.
};
