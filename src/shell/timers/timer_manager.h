#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/world/scene_clock.h"
#include "foundation/singleton/singleton_component.h"

/// A manager with nothing in it.
class TimeManager : public Utils::Singleton::SingletonComponent<TimeManager> {};

namespace GameCore::TimeExt {

/// Whatever keys an action.
struct ITimer {};

/// An action for each timer in each of three phases, and a change of the game's speed that ends by itself.
class TimerManager : public GameBase::SingletonExt::SingletonComponent<TimerManager> {
 public:
  using Action = engine::Callback<>;

  // An addition takes effect with the phase's next pass, and only from then on can it be removed. A timer keeps the
  // action that it has.
  void AddUpdateAction(const ITimer& timer, const Action& action) { _OnUpdate.Add(timer, action); }
  void AddLateUpdateAction(const ITimer& timer, const Action& action) { _OnLateUpdate.Add(timer, action); }
  void AddFixedUpdateAction(const ITimer& timer, const Action& action) { _OnFixedUpdate.Add(timer, action); }
  void RemoveUpdateAction(const ITimer& timer, const Action&) { _OnUpdate.Remove(timer); }
  void RemoveLateUpdateAction(const ITimer& timer, const Action&) { _OnLateUpdate.Remove(timer); }
  void RemoveFixedUpdateAction(const ITimer& timer, const Action&) { _OnFixedUpdate.Remove(timer); }
  // Those that wait to be added count too.
  int countUpdate() const { return _OnUpdate.count(); }
  int countLateUpdate() const { return _OnLateUpdate.count(); }
  int countFixedUpdate() const { return _OnFixedUpdate.count(); }

  /// Slows the game to a `scale` in (0, 1] for `duration` seconds of scaled or of real time. While a forced change
  /// lasts, only another forced one replaces it.
  void SetTimeScale(float scale, float duration, bool scaledTick, bool isForce);
  /// Only sets `isPause` for that much real time: the game goes on at its normal speed.
  void SetPause(float duration, bool isForce);
  void ResetTimeScale();

  bool isTimeScale() const { return _TimeScaleTick > 0; }
  float timeScaleTick() const { return _TimeScaleTick; }
  bool timeScaleScaledTick() const { return _TimeScaleScaledTick; }
  bool timeScaleForced() const { return _TimeScaleForced; }
  bool isPause() const { return _IsPause; }

  // The engine's clock.
  static float timeScale() { return engine::Time().timeScale(); }
  static float time() { return engine::Time().time(); }
  static float deltaTime() { return engine::Time().deltaTime(); }
  static float unscaledDeltaTime() { return engine::Time().unscaledDeltaTime(); }
  static float fixedTime();
  static float fixedDeltaTime() { return engine::Time().fixedDeltaTime(); }
  static float realtimeSinceStartup() { return engine::Time().realTime(); }
  /// 0, since the engine has no mode for recording films.
  static int captureFramerate() { return 0; }
  static float timeSinceLevelLoad() { return engine::State<engine::SceneClock>().elapsed(); }
  static int frameCount() { return engine::Time().frameCount(); }

  /// The update passes so far.
  int nothing = 0;
  /// The speed that was last asked for here, and 1 once it is over.
  float _TimeScale = 1;

 private:
  class Actions {
   public:
    void Add(const ITimer& timer, const Action& action);
    void Remove(const ITimer& timer);
    int count() const { return static_cast<int>(registered.size() + additions.size()); }
    void Run();

   private:
    void ApplyRemovals();

    engine::OrderedMap<const ITimer*, Action> registered;
    engine::OrderedMap<const ITimer*, Action> additions;
    std::vector<const ITimer*> removals;
  };

  void OnUpdate() override;
  void OnLateUpdate() override { _OnLateUpdate.Run(); }
  void OnFixedUpdate() override { _OnFixedUpdate.Run(); }

  bool Override(float scale, float duration, bool scaledTick, bool isForce);

  float _TimeScaleTick = 0;  ///< Seconds left of the change or the pause.
  bool _TimeScaleScaledTick = false;
  bool _TimeScaleForced = false;
  bool _IsPause = false;
  Actions _OnUpdate;
  Actions _OnLateUpdate;
  Actions _OnFixedUpdate;
};

}  // namespace GameCore::TimeExt
