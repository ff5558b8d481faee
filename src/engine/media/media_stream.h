#pragma once

#include <memory>
#include <string_view>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace engine {

/// The decoded frames of one track of a media file in memory. It opens no other file, whatever the bytes say.
class MediaStream {
 public:
  enum class Track { Sound, Picture };

  /// `bytes` must outlive the stream. Throws a ContentError for a corrupt file or a format that is not ours.
  MediaStream(std::string_view bytes, Track track);
  MediaStream(const MediaStream&) = delete;
  MediaStream& operator=(const MediaStream&) = delete;

  bool hasTrack() const { return stream_ != nullptr; }
  /// Valid until the next call; null after the last. Throws a ContentError.
  const AVFrame* NextFrame();
  /// When the latest frame begins, in seconds from the start of the track.
  double frameTime() const;
  /// Of a picture track.
  double framesPerSecond() const;

 private:
  struct Free {
    void operator()(AVIOContext* reader) const;
    void operator()(AVFormatContext* container) const;
    void operator()(AVCodecContext* decoder) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  void OpenContainer();
  void OpenDecoder(Track track);
  void FeedDecoder();

  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::unique_ptr<AVIOContext, Free> reader_;
  std::unique_ptr<AVFormatContext, Free> container_;
  std::unique_ptr<AVCodecContext, Free> decoder_;
  std::unique_ptr<AVPacket, Free> packet_;
  std::unique_ptr<AVFrame, Free> frame_;
  AVStream* stream_ = nullptr;
};

/// Passes on the result of an FFmpeg call, or throws a ContentError when it is a failure.
int CheckMedia(int result);

}  // namespace engine
