#include "engine/media/sound.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"
#include "engine/media/media_stream.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

/// Half an hour of stereo. A small file can claim far more.
constexpr std::size_t kMostSamples = 2 * 48000 * 1800;

}  // namespace

Sound DecodeSound(std::string_view bytes) {
  MediaStream stream(bytes, MediaStream::Track::Sound);
  SwrContext* converter = swr_alloc();
  AVFrame* converted = av_frame_alloc();
  const ScopeExit release([&] {
    av_frame_free(&converted);
    swr_free(&converter);
  });

  Sound sound;
  while (const AVFrame* frame = stream.NextFrame()) {
    if (sound.samples.empty()) {
      sound.sampleRate = std::max(frame->sample_rate, 1);
      sound.channels = frame->ch_layout.nb_channels > 1 ? 2 : 1;
    }
    av_frame_unref(converted);
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = sound.sampleRate;
    av_channel_layout_default(&converted->ch_layout, sound.channels);

    // A file may change its format midway, and one that names no channel layout seems to with every frame.
    if (swr_convert_frame(converter, converted, frame) < 0) {
      swr_close(converter);
      CheckMedia(swr_convert_frame(converter, converted, frame));
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    sound.samples.insert(sound.samples.end(), first, first + converted->nb_samples * sound.channels);
    if (sound.samples.size() > kMostSamples) throw ContentError("the sound is too long");
  }
  return sound;
}

}  // namespace engine
