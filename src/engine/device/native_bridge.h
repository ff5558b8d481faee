#pragma once

#include <memory>

#include "engine/device/local_activity.h"
#include "engine/device/local_voice_service.h"

namespace engine {

/// What a phone has and Linux lacks: `State<NativeBridge>()`. A port puts the real things here before start-up.
struct NativeBridge {
  /// The stand-ins count as Android, so that every call really crosses the bridge.
  bool isAndroid = true;
  std::shared_ptr<Activity> activity = std::make_shared<LocalActivity>();
  std::shared_ptr<VoiceService> voice = std::make_shared<LocalVoiceService>();
};

}  // namespace engine
