#include "engine/audio/mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/device/application.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 10;

}  // namespace

Mixer::Mixer() {
  World::Current().Schedule(Phase::AfterLateUpdate, [this] { Update(); });
  // With a window the device is opened now, so that a machine without one hears why at start, and not only when the
  // first sound plays, which may be never.
  if (!State<Application>().headless) device();
}

SoundDevice& Mixer::device() { return device_ ? *device_ : device_.emplace(!State<Application>().headless); }

void Mixer::Update() {
  const Transform* ears = nullptr;
  listeners_.ForEach([&](const AudioListener& listener) { ears = &listener.transform(); });

  const float seconds = std::min(Time().unscaledDeltaTime(), kLongestFrame);
  playing_.ForEach([&](AudioSource& source) { source.Advance(seconds, ears); });
  if (device_) device_->Mix(seconds);
}

}  // namespace engine
