#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/media/media_stream.h"

struct SwsContext;

namespace engine {

/// Goes through the pictures of a video file once, in order. Whatever reads the file throws a ContentError.
class VideoDecoder {
 public:
  /// `bytes` must outlive the decoder.
  explicit VideoDecoder(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Passes on to the picture that shows at `seconds`. False when that is the same one as before.
  bool AdvanceTo(double seconds);
  /// Whether the last picture has had its time by then.
  bool EndedBy(double seconds) const { return !next_ && seconds >= shownUntil_; }
  /// Writes the picture reached as `width` by `height` RGBA pixels, the bottom row first.
  void CopyPicture(std::span<std::byte> pixels);

 private:
  MediaStream stream_;
  const AVFrame* next_;
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> shown_;
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> converted_;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
  double shownUntil_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
