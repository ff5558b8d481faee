/*
 * Runs delays, beats and repeating intervals by listing an action on the GlobalTimer. The Begin
 * methods store callbacks and times, then Start lists the action that fits the mode, and the hub
 * passes it the frame time from then on. The modes share the same time fields, so a timer is in
 * one mode at a time. StopTimer unlists the action and resets the state before the end functions
 * run, which lets them start the timer again.
 */
#include "shell/timers/script_timer.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/world/clock.h"
#include "foundation/utils/util.h"
#include "shell/timers/global_timer.h"

void ScriptTimer::BeginTimerDelay(float delay, CALL_BACK tick) {
  WarnIfRunning();
  m_timeCallBack = std::move(tick);
  m_delayTime = delay;
  Start(UpdateType::Delay);
}

void ScriptTimer::BeginTimerBeat(float interval, CALL_BACK tick) {
  m_timeCallBack = std::move(tick);
  m_timeIndex = 0;
  m_interval = interval;
  Start(UpdateType::Beat);
}

void ScriptTimer::BeginTimer(float delay, float interval, CALL_BACK tick, CALL_BACK end) {
  BeginRepeating(UpdateType::LatePhase, delay, interval, std::move(tick), std::move(end));
}

void ScriptTimer::BeginUpdateTimer(float delay, float interval, CALL_BACK tick, CALL_BACK end) {
  BeginRepeating(UpdateType::FramePhase, delay, interval, std::move(tick), std::move(end));
}

void ScriptTimer::BeginRepeating(UpdateType type, float delay, float interval, CALL_BACK tick, CALL_BACK end) {
  WarnIfRunning();
  m_timeCallBack = std::move(tick);
  m_timerEndCallBack = std::move(end);
  SetTimerData(delay, interval);
  Start(type);
}

// Leaves the script's own pair in place. Both ticks run off one clock, which starts again from
// zero here.
void ScriptTimer::BeginTimerForHost(float delay, float interval, CALL_BACK tick, CALL_BACK end) {
  m_timeCallBackForHost = std::move(tick);
  m_timerEndCallBackForHost = std::move(end);
  SetTimerData(delay, interval);
  Start(UpdateType::LatePhase);
}

void ScriptTimer::StopTimer() {
  if (_updateType == UpdateType::None) return;
  const auto self = Share(*this);  // The hub may be the last owner.
  // Must come before ResetTimer, which clears the type that tells Unlist where the action is
  // listed.
  Unlist();
  ResetTimer();
}

void ScriptTimer::StopUpdateTimer() { GlobalTimer::Instance()->RemoveUpdateAction(ActionFor(UpdateType::FramePhase)); }

// Hours and minutes alone give "09:05", and with nothing chosen the result is empty.
std::string ScriptTimer::SystemTimeToString(bool showHours, bool showMinutes, bool showSeconds) {
  std::vector<std::string> parts;
  if (showHours) parts.emplace_back("HH");
  if (showMinutes) parts.emplace_back("mm");
  if (showSeconds) parts.emplace_back("ss");
  return parts.empty() ? "" : engine::DateTime::Now().Format(engine::Join(parts, ":"));
}

// Only logs: the start that asked goes on and takes over the timer.
void ScriptTimer::WarnIfRunning() const {
  if (_updateType != UpdateType::None) engine::LogError("已经开始了一个定时器！");
}

void ScriptTimer::SetTimerData(float delay, float interval) {
  m_timeIndex = 0;
  m_delayTime = delay;
  // Measured against the frame in which the timer is started: during a frame of 0.05 seconds an
  // interval of 0.02 becomes 0.05, and it stays so when later frames are shorter.
  m_interval = GameBase::UtilsExt::Util::FloatIsZero(interval) ? 0 : std::max(engine::Time().deltaTime(), interval);
}

void ScriptTimer::Start(UpdateType type) {
  GlobalTimer& hub = *GlobalTimer::Instance();
  const auto self = Share(*this);
  // For the same type the action may stay listed, since the hub then replaces the equal entry and
  // the timer keeps its turn. After StopUpdateTimer it is simply listed anew.
  if (type != _updateType) Unlist();
  _updateType = type;
  if (type == UpdateType::FramePhase) {
    hub.AddUpdateAction(ActionFor(type), self);
  } else {
    hub.AddLateUpdateAction(ActionFor(type), self);
  }
}

void ScriptTimer::Unlist() {
  const auto hub = GlobalTimer::Instance();
  if (!hub || _updateType == UpdateType::None) return;
  if (_updateType == UpdateType::FramePhase) {
    hub->RemoveUpdateAction(ActionFor(_updateType));
  } else {
    hub->RemoveLateUpdateAction(ActionFor(_updateType));
  }
}

void ScriptTimer::ResetTimer() {
  m_timeIndex = m_interval = m_delayTime = 0;
  _updateType = UpdateType::None;
  // The tick functions stay: a later start that brings only the other pair still calls them.
  // Taken first: an end function may start the timer again, with another end function.
  const CALL_BACK end = std::exchange(m_timerEndCallBack, nullptr);
  const CALL_BACK hostEnd = std::exchange(m_timerEndCallBackForHost, nullptr);
  // The type is None by now, so an end function that calls StopTimer returns at once instead of
  // recursing.
  end();
  hostEnd();
}

const GlobalTimer::UPDATE& ScriptTimer::ActionFor(UpdateType type) {
  // Each is known by its own identity, and holds only `this`, which the hub keeps alive while it lists the action.
  if (type == UpdateType::Delay) return Made(_actions[0], [this](float deltaTime) { UpdatePure(deltaTime); });
  if (type == UpdateType::Beat) return Made(_actions[1], [this](float deltaTime) { UpdateBeat(deltaTime); });
  // Both phases can share this action because the hub keeps them in separate lists.
  return Made(_actions[2], [this](float deltaTime) { OnUpdate(deltaTime); });
}

void ScriptTimer::OnUpdate(float deltaTime) {
  m_timeIndex += deltaTime;
  // The time beyond the delay is dropped. With a delay of 1, an interval of 0.5 and frames of 0.3,
  // the delay ends at 1.2 and the first tick comes at 1.8.
  if (m_delayTime > 0) {
    if (m_timeIndex >= m_delayTime) m_timeIndex = m_delayTime = 0;
  } else if (m_timeIndex >= m_interval) {
    // The host's tick follows the script's even when that stops the timer.
    const CALL_BACK hostTick = m_timeCallBackForHost;
    m_timeCallBack();
    hostTick();
    BeginNextInterval();
  }
}

void ScriptTimer::UpdatePure(float deltaTime) {
  m_delayTime -= deltaTime;
  // Written as a negation so that a NaN delay does not fire.
  if (!(m_delayTime <= 0)) return;
  std::exception_ptr failure;
  try {
    m_timeCallBack();
  } catch (const std::exception&) {
    // Held back until the timer has stopped, since the exception would otherwise leave it listed.
    // Only types derived from std::exception are held.
    failure = std::current_exception();
  }
  m_timeCallBack = nullptr;
  StopTimer();
  // An end function may have begun a delay again.
  if (_updateType == UpdateType::Delay) Unlist();
  if (failure) std::rethrow_exception(failure);
}

void ScriptTimer::UpdateBeat(float deltaTime) {
  m_timeIndex += deltaTime;
  // Time beyond the interval is carried over: with an interval of 0.1, a frame of 0.25 ticks once
  // and leaves 0.15, so the next frame ticks again.
  if (m_timeIndex >= m_interval) {
    m_timeCallBack();
    BeginNextInterval();
  }
}
