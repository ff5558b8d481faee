#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::size_t kMostChannels = 64;
// No source feeds an effect, and each send would take mixing room for every voice.
// clang-format off
constexpr ALCint kLoopbackFormat[] = {
    ALC_FREQUENCY, SoundDevice::kSampleRate,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_MAX_AUXILIARY_SENDS, 0,
    0};
// clang-format on

/// While the sound library tries the machine's devices, what the ALSA library has to say goes to the one line that
/// says why sound is off, not to standard error. ALSA is not linked: the sound library loads it when it is there, and
/// so does this, only to hear it.
class QuietAlsa {
 public:
  QuietAlsa() {
    alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
    if (!setHandler_) return;
    heard_ = &first_;
    setHandler_(&Hear);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  ~QuietAlsa() {
    if (setHandler_) setHandler_(nullptr);
    heard_ = nullptr;
    if (alsa_) dlclose(alsa_);
  }

  /// The first complaint, which names the cause; those after it follow from it.
  const std::string& first() const { return first_; }

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(Handler handler);

  static void Hear(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                   ...) {
    if (!heard_ || !heard_->empty() || !format) return;
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    *heard_ = text;
  }

  // ALSA's handler takes no context of its own. Devices are opened on the main thread, one at a time.
  static inline std::string* heard_ = nullptr;

  void* alsa_ = nullptr;
  SetHandler setHandler_ = nullptr;
  std::string first_;
};

/// The machine's own output device, or null after one line on standard error that says why sound is off.
ALCdevice* OpenAudibleDevice() {
  const QuietAlsa alsa;
  if (ALCdevice* device = alcOpenDevice(nullptr)) return device;
  LogWarning("Sound is off: no audio device could be opened (" +
             (alsa.first().empty() ? std::string("none was found") : alsa.first()) + ")");
  return nullptr;
}

bool IsSounding(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

SoundDevice::SoundDevice(bool audible) {
  // The sound library reads its log level once, at its first call, and would print why each of its ways to a device
  // failed. A level that the user has set is kept.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (audible && Open(OpenAudibleDevice(), nullptr)) return;
  loopback_ = Open(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackFormat);
}

SoundDevice::~SoundDevice() {
  if (!context_) return;
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool SoundDevice::Open(ALCdevice* device, const int* attributes) {
  if (!device) return false;
  context_ = alcCreateContext(device, attributes);
  if (!context_) {
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  alcMakeContextCurrent(context_);
  // Distance is part of a voicing's gain, since a source may be only partly positional.
  alDistanceModel(AL_NONE);
  return true;
}

int SoundDevice::Start(AudioClip& clip, double seconds, const Voicing& voicing) {
  const int index = FreeChannel();
  if (index == kNoChannel) return index;

  Channel& channel = channels_[index];
  Empty(channel);
  channel.taken = true;
  channel.paused = true;
  channel.buffer = BufferOf(clip);
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
  alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(seconds));
  Adjust(index, voicing);
  return index;
}

void SoundDevice::Adjust(int index, const Voicing& voicing) {
  Channel& channel = channels_[index];
  const Vector3 from = voicing.direction;
  alSourcef(channel.source, AL_GAIN, voicing.gain);
  alSourcef(channel.source, AL_PITCH, voicing.pitch);
  alSourcei(channel.source, AL_LOOPING, voicing.loop);
  alSourcei(channel.source, AL_SOURCE_SPATIALIZE_SOFT, from == Vector3::Zero() ? AL_FALSE : AL_TRUE);
  alSource3f(channel.source, AL_POSITION, from.x, from.y, -from.z);

  if (std::exchange(channel.paused, voicing.paused) == voicing.paused) return;
  voicing.paused ? alSourcePause(channel.source) : alSourcePlay(channel.source);
}

void SoundDevice::Release(int index, bool cut) {
  channels_[index].taken = false;
  if (cut) Empty(channels_[index]);
}

void SoundDevice::Mix(float seconds) {
  DropDeadUploads();
  mixed_.clear();
  if (!loopback_ || std::ranges::none_of(channels_, IsSounding, &Channel::source)) return;

  samplesOwed_ += static_cast<double>(seconds) * kSampleRate;
  const int count = Truncate(samplesOwed_);
  samplesOwed_ -= count;
  mixed_.resize(2 * count);
  if (count > 0) alcRenderSamplesSOFT(device_, mixed_.data(), count);
}

int SoundDevice::FreeChannel() {
  const auto idle = std::ranges::find_if(channels_, [](const Channel& c) { return !c.taken && !IsSounding(c.source); });
  if (idle != channels_.end()) return static_cast<int>(idle - channels_.begin());
  if (!context_ || channels_.size() == kMostChannels) return kNoChannel;

  alGenSources(1, &channels_.emplace_back().source);
  return static_cast<int>(channels_.size()) - 1;
}

unsigned SoundDevice::BufferOf(AudioClip& clip) {
  for (const Upload& upload : uploads_) {
    if (upload.clip.get() == &clip) return upload.buffer;
  }
  const Sound& sound = clip.sound();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
               static_cast<ALsizei>(std::span(sound.samples).size_bytes()), sound.sampleRate);
  // The clip stays uploaded for as long as it lives.
  clip.ReleaseSamples();
  uploads_.push_back({clip, buffer});
  return buffer;
}

void SoundDevice::DropDeadUploads() {
  std::erase_if(uploads_, [this](const Upload& upload) {
    if (upload.clip) return false;
    for (Channel& channel : channels_) {
      if (channel.buffer == upload.buffer) Empty(channel);
    }
    alDeleteBuffers(1, &upload.buffer);
    return true;
  });
}

void SoundDevice::Empty(Channel& channel) {
  alSourceRewind(channel.source);
  alSourcei(channel.source, AL_BUFFER, 0);
  channel.buffer = 0;
}

}  // namespace engine
