/*
 * Runs keyed actions in three phases and times changes of the game's speed. Adding and removing
 * only fill queues, which Run applies before and after its loop, so `registered` is not altered
 * while it is walked. SetTimeScale and SetPause share one countdown, set by Override and run down
 * by OnUpdate ahead of the update actions.
 */
#include "shell/timers/timer_manager.h"

#include <cmath>

namespace GameCore::TimeExt {

void TimerManager::Actions::Add(const ITimer& timer, const Action& action) {
  if (!additions.contains(&timer)) additions.Add(&timer, action);
}

void TimerManager::Actions::Remove(const ITimer& timer) {
  if (registered.contains(&timer)) removals.push_back(&timer);
}

void TimerManager::Actions::Run() {
  // Removals go first, so that a timer removed and added again between two passes gets its new
  // action.
  ApplyRemovals();
  for (const auto& [timer, action] : additions) {
    if (!registered.contains(timer)) registered.Add(timer, action);
  }
  additions.clear();
  for (const auto& [timer, action] : registered) action();
  // Applied again so that timers removed during the pass no longer count after it.
  ApplyRemovals();
}

void TimerManager::Actions::ApplyRemovals() {
  for (const ITimer* timer : std::exchange(removals, {})) registered.erase(timer);
}

void TimerManager::SetTimeScale(float scale, float duration, bool scaledTick, bool isForce) {
  if (scale > 0 && scale <= 1) Override(scale, duration, scaledTick, isForce);
}

void TimerManager::SetPause(float duration, bool isForce) {
  if (Override(1, duration, false, isForce)) _IsPause = true;
}

bool TimerManager::Override(float scale, float duration, bool scaledTick, bool isForce) {
  // The negated test turns away NaN as well as zero and negative durations.
  if (!(duration > 0) || (_TimeScaleForced && !isForce)) return false;
  _TimeScale = scale;
  _TimeScaleTick = duration;
  _TimeScaleScaledTick = scaledTick;
  _TimeScaleForced = isForce;
  engine::Time().SetTimeScale(scale);
  return true;
}

void TimerManager::ResetTimeScale() {
  _TimeScale = 1;
  _TimeScaleTick = 0;
  _TimeScaleForced = _IsPause = false;
  engine::Time().SetTimeScale(1);
}

// Rounds down to a whole step: at 1.05 with steps of 0.02 it gives 52 steps, or 1.04.
float TimerManager::fixedTime() { return std::floor(time() / fixedDeltaTime()) * fixedDeltaTime(); }

void TimerManager::OnUpdate() {
  ++nothing;
  if (isTimeScale()) {
    _TimeScaleTick -= _TimeScaleScaledTick ? deltaTime() : unscaledDeltaTime();
    if (!isTimeScale()) ResetTimeScale();
  }
  _OnUpdate.Run();
}

}  // namespace GameCore::TimeExt
