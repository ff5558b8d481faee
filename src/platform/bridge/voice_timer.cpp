/*
 * Keeps a shared list of one-shot timers, which Update checks and clears. A stopped timer stays
 * listed until the next Update drops it.
 */
#include "platform/bridge/voice_timer.h"

#include "engine/world/clock.h"

namespace {

struct Timers {
  std::vector<std::shared_ptr<VoiceTimer>> timerList;
};

}  // namespace

std::shared_ptr<VoiceTimer> VoiceTimer::AddTimer(float time, TimerEnd endFunc, bool alwaysDo) {
  auto timer = std::make_shared<VoiceTimer>();
  timer->_duringTime = time;
  timer->_oldTime = engine::Time().time();
  timer->_alwaysDo = alwaysDo;
  timer->_onEnd = std::move(endFunc);
  return engine::State<Timers>().timerList.emplace_back(std::move(timer));
}

void VoiceTimer::Update() {
  auto& timers = engine::State<Timers>().timerList;
  std::erase_if(timers, [](const auto& timer) { return timer->_oldTime == kStopped; });
  // Walks a copy, because a timer's function may add timers and so move the list's storage. Those
  // are first checked in the next pass.
  for (const auto& timer : std::vector(timers)) timer->update();
}

void VoiceTimer::StopAllTimer() {
  for (const auto& timer : engine::State<Timers>().timerList) timer->StopTimer();
}

void VoiceTimer::update() {
  if (_oldTime == kStopped || engine::Time().time() <= _oldTime + _duringTime) return;
  // Stopped before the call, so that a nested check from inside the function cannot fire it again.
  StopTimer();
  _onEnd();
}
