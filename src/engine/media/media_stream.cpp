/*
 * Decodes one sound or picture track from media bytes in memory, using FFmpeg. The constructor
 * opens the container, whose reads and seeks go through callbacks over bytes_ and offset_, and
 * then a decoder for the wanted track. NextFrame pulls frames and calls FeedDecoder when the
 * decoder wants input. FFmpeg's error codes become ContentError in CheckMedia.
 */
#include "engine/media/media_stream.h"

#include <string>

#include "engine/core/errors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {
namespace {

// None of these can refer to other files or addresses, as playlists do.
constexpr const char* kFormats = "wav,mp3,ogg,amr,mov,matroska,avi";
constexpr int kReadSize = 16 * 1024;
// Limits the area, not the sides: 8192 by 2048 just fits.
constexpr int kMostPixels = 4096 * 4096;

}  // namespace

int CheckMedia(int result) {
  // Results of 0 and up pass through, so a call that returns an index can be wrapped in place.
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw ContentError(std::string("cannot be decoded: ") + av_make_error_string(reason, sizeof reason, result));
}

void MediaStream::Free::operator()(AVIOContext* reader) const {
  // Freeing the context does not free its buffer. It is taken from the context because FFmpeg may
  // have replaced the one first given.
  av_freep(&reader->buffer);
  avio_context_free(&reader);
}
void MediaStream::Free::operator()(AVFormatContext* container) const { avformat_close_input(&container); }
void MediaStream::Free::operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
void MediaStream::Free::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MediaStream::Free::operator()(AVFrame* frame) const { av_frame_free(&frame); }

MediaStream::MediaStream(std::string_view bytes, Track track)
    : bytes_(bytes), packet_(av_packet_alloc()), frame_(av_frame_alloc()) {
  // This setting holds for the whole process, not just this stream.
  av_log_set_level(AV_LOG_QUIET);
  OpenContainer();
  OpenDecoder(track);
}

void MediaStream::OpenContainer() {
  const auto read = [](void* self, std::uint8_t* out, int size) {
    auto& stream = *static_cast<MediaStream*>(self);
    // `copy` stops at the end of the bytes. It would throw for an offset past the end, which the
    // seek callback rules out.
    const std::size_t count = stream.bytes_.copy(reinterpret_cast<char*>(out), size, stream.offset_);
    stream.offset_ += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  };
  const auto seek = [](void* self, std::int64_t offset, int whence) -> std::int64_t {
    auto& stream = *static_cast<MediaStream*>(self);
    const std::int64_t size = std::ssize(stream.bytes_);
    // FFmpeg is asking for the total size here, so the position must not move.
    if (whence == AVSEEK_SIZE) return size;
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    stream.offset_ = offset;
    return offset;
  };
  // The reader keeps `this` for its callbacks, so the stream must stay at the same address while
  // it is open.
  reader_.reset(
      avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kReadSize)), kReadSize, 0, this, read, nullptr, seek));

  AVFormatContext* container = avformat_alloc_context();
  container->pb = reader_.get();
  // The container frees this string, so it needs its own copy.
  container->format_whitelist = av_strdup(kFormats);
  CheckMedia(avformat_open_input(&container, "", nullptr, nullptr));  // A failure frees the container.
  container_.reset(container);
  CheckMedia(avformat_find_stream_info(container, nullptr));
}

void MediaStream::OpenDecoder(Track track) {
  const AVMediaType type = track == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(container_.get(), type, -1, -1, &codec, 0);
  // A missing track is not an error: the stream is left without a decoder. Other failures throw
  // just below.
  if (index == AVERROR_STREAM_NOT_FOUND) return;

  stream_ = container_->streams[CheckMedia(index)];
  decoder_.reset(avcodec_alloc_context3(codec));
  CheckMedia(avcodec_parameters_to_context(decoder_.get(), stream_->codecpar));
  decoder_->pkt_timebase = stream_->time_base;
  // Limits such as this must be set before the decoder opens.
  decoder_->max_pixels = kMostPixels;
  CheckMedia(avcodec_open2(decoder_.get(), codec, nullptr));
}

const AVFrame* MediaStream::NextFrame() {
  while (hasTrack()) {
    const int result = avcodec_receive_frame(decoder_.get(), frame_.get());
    if (result == AVERROR_EOF) break;
    // EAGAIN means the decoder needs another packet before it can give a frame.
    if (result != AVERROR(EAGAIN)) {
      CheckMedia(result);
      // The same frame is reused, so its contents last only until the next call.
      return frame_.get();
    }
    FeedDecoder();
  }
  return nullptr;
}

void MediaStream::FeedDecoder() {
  int result = 0;
  do {
    // Each read fills the packet anew, so the previous data, including that of skipped tracks, is
    // released first.
    av_packet_unref(packet_.get());
    result = av_read_frame(container_.get(), packet_.get());
  } while (result >= 0 && packet_->stream_index != stream_->index);

  const bool ended = result == AVERROR_EOF;
  if (!ended) CheckMedia(result);
  // A null packet tells the decoder to hand out the frames it still holds; after those it reports
  // the end, which stops NextFrame.
  CheckMedia(avcodec_send_packet(decoder_.get(), ended ? nullptr : packet_.get()));
}

double MediaStream::frameTime() const {
  const auto known = [](std::int64_t stamp) { return stamp == AV_NOPTS_VALUE ? 0. : static_cast<double>(stamp); };
  // Seconds from the track's start: stamp 1500 with start 500 and a time base of 1/1000 gives 1.
  // An unknown stamp counts as 0.
  return (known(frame_->best_effort_timestamp) - known(stream_->start_time)) * av_q2d(stream_->time_base);
}

double MediaStream::framesPerSecond() const {
  const AVRational rate = av_guess_frame_rate(container_.get(), stream_, nullptr);
  // Falls back to 30 when no usable rate can be worked out.
  return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
}

}  // namespace engine
