#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/world/component.h"

/// Plays an effect object inside a window. One with a duration stops itself, when `isAutoStop`, once that many real
/// seconds have passed, and reports its end; one with duration -1 loops until stopped.
class UIEffect : public engine::Component {
 public:
  std::string effectName;  ///< For the scripts; the effect does not read it.
  float duration = -1;
  bool isAutoStop = true;

  void AddOnFinish(const engine::Callback<void()>& func);
  void AddOnDestroy(const engine::Callback<void(engine::Node&)>& func);
  void Play();
  void Stop();
  void DestroySelf();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Callback<void()> finish_;
  engine::Callback<void(engine::Node&)> destroyed_;
  float startStamp_ = 0;
  bool playing_ = false;
  bool finished_ = false;
};
