#pragma once

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "engine/world/component.h"

namespace EditorHelper {

/// For an effect's author: logs how long its node was shown, with each frame rounded up to whole milliseconds.
class EffectDurationHelper : public engine::Component {
 private:
  void OnEnable() override { _effectDuration = 0; }
  void OnUpdate() override { _effectDuration += std::ceil(engine::Time().deltaTime() * 1000); }
  void OnDisable() override {
    engine::LogInfo(engine::Format("当前特效 : {0} 的持续时间 : {1}ms", name(), _effectDuration));
  }

  float _effectDuration = 0;
};

}  // namespace EditorHelper
