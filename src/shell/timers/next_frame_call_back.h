#pragma once

#include "engine/core/callback.h"
#include "foundation/singleton/singleton_component.h"

/// Calls functions a moment later. Those still waiting are dropped when its node is destroyed or deactivated.
class NextFrameCallBack : public GameBase::SingletonExt::SingletonComponent<NextFrameCallBack> {
 public:
  /// Calls `function` once, after a hundredth of a second of scaled time.
  void AddCallBack(engine::Callback<> function) { StartRoutine(CallSoon(std::move(function))); }

 private:
  static engine::Routine CallSoon(engine::Callback<> function) {
    co_await engine::Seconds(0.01f);
    function();
  }
};
