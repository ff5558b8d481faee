/*
 * Registers the timer types under the names that scripts use. The strings stand apart from the C++
 * names, so renaming a method here need not change what scripts call, while changing a string
 * does.
 */
#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "shell/timers/global_timer.h"
#include "shell/timers/next_frame_call_back.h"
#include "shell/timers/script_timer.h"
#include "shell/timers/timer_manager.h"

void shell::RegisterTimerTypes(engine::Types& types) {
  types.Component<GlobalTimer>("GlobalTimer");
  types.Component<TimeManager>("TimeManager");
  types.Component<GameCore::TimeExt::TimerManager>("GameCore.TimeExt.TimerManager");
  types.Singleton<NextFrameCallBack>("NextFrameCallBack").Method("AddCallBack", &NextFrameCallBack::AddCallBack);
  // CALL_BACK hands its argument straight back, so a script that wraps a function in it passes on
  // the same callback as one that gives the function directly.
  types.Class<ScriptTimer>("ScriptTimer")
      .Constructor<>()
      .Static("CALL_BACK", [](const ScriptTimer::CALL_BACK& function) { return function; })
      .Method("BeginTimerDelay", &ScriptTimer::BeginTimerDelay)
      .Method("BeginTimerBeat", &ScriptTimer::BeginTimerBeat)
      .Method("BeginTimer", &ScriptTimer::BeginTimer, {nullptr})
      .Method("BeginUpdateTimer", &ScriptTimer::BeginUpdateTimer, {nullptr})
      .Method("BeginTimerForHost", &ScriptTimer::BeginTimerForHost, {nullptr})
      .Method("StopTimer", &ScriptTimer::StopTimer)
      .Method("StopUpdateTimer", &ScriptTimer::StopUpdateTimer)
      .Static("SystemTimeToString", &ScriptTimer::SystemTimeToString);
}
