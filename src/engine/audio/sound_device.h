#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace engine {

/// How one sound is heard at this moment.
struct Voicing {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  /// Where it comes from, in the listener's space; zero for a flat sound.
  Vector3 direction;
};

/// The channels that sounds play on: the machine's sound device or, headless and on a machine without one, a mixer
/// that runs by the frame clock and that nobody hears. A machine without one gets one line that says why.
class SoundDevice {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kNoChannel = -1;

  explicit SoundDevice(bool audible);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  /// Starts `clip` from `seconds` on a channel that is the caller's until Release. kNoChannel when all are taken.
  int Start(AudioClip& clip, double seconds, const Voicing& voicing);
  void Adjust(int channel, const Voicing& voicing);
  /// Unless `cut`, what the device has yet to play of the sound dies away by itself.
  void Release(int channel, bool cut);

  /// Ends a frame of that length.
  void Mix(float seconds);
  /// The last frame's interleaved stereo samples. Empty while nothing plays, and for an audible device.
  std::span<const float> mixed() const { return mixed_; }
  /// Whether the machine's own device plays the sounds.
  bool audible() const { return context_ && !loopback_; }

 private:
  struct Channel {
    unsigned source = 0;
    unsigned buffer = 0;
    bool taken = false;
    bool paused = false;
  };
  struct Upload {
    Ref<AudioClip> clip;
    unsigned buffer = 0;
  };

  bool Open(ALCdevice_struct* device, const int* attributes);
  int FreeChannel();
  unsigned BufferOf(AudioClip& clip);
  void DropDeadUploads();
  void Empty(Channel& channel);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
  std::vector<Channel> channels_;
  std::vector<Upload> uploads_;
  std::vector<float> mixed_;
  double samplesOwed_ = 0;
};

}  // namespace engine
