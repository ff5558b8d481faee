/*
 * Steps through a video's pictures with one frame of lookahead. The constructor decodes the first
 * frame to learn the size, AdvanceTo moves frames from the stream into shown_ while they are due,
 * and CopyPicture turns shown_ into RGBA. AdvanceTo has to run before CopyPicture, because shown_
 * starts out empty.
 */
#include "engine/media/video_decoder.h"

#include <cstring>

#include "engine/core/errors.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

void FreeFrame(AVFrame* frame) { av_frame_free(&frame); }

}  // namespace

VideoDecoder::VideoDecoder(std::string_view bytes)
    : stream_(bytes, MediaStream::Track::Picture),
      next_(stream_.NextFrame()),
      shown_(av_frame_alloc(), FreeFrame),
      converted_(av_frame_alloc(), FreeFrame),
      converter_(nullptr, sws_freeContext) {
  if (!next_) throw ContentError("it holds no pictures");
  width_ = converted_->width = next_->width;
  height_ = converted_->height = next_->height;
  converted_->format = AV_PIX_FMT_RGBA;
  CheckMedia(av_frame_get_buffer(converted_.get(), 0));
}

bool VideoDecoder::AdvanceTo(double seconds) {
  bool advanced = false;
  // An empty shown_ takes the first frame whatever its time. With frames at 0, 0.04 and 0.08, a
  // first call for 0.05 passes two and leaves 0.08 waiting in next_.
  while (next_ && (!shown_->data[0] || stream_.frameTime() <= seconds)) {
    av_frame_unref(shown_.get());
    // The stream's frame is valid only until NextFrame, so a reference of its own keeps the
    // picture.
    CheckMedia(av_frame_ref(shown_.get(), next_));
    shownUntil_ = stream_.frameTime() + 1 / stream_.framesPerSecond();
    next_ = stream_.NextFrame();
    advanced = true;
  }
  return advanced;
}

void VideoDecoder::CopyPicture(std::span<std::byte> pixels) {
  // The call reuses or frees the old context, so ownership is released to it first.
  converter_.reset(sws_getCachedContext(converter_.release(), shown_->width, shown_->height,
                                        static_cast<AVPixelFormat>(shown_->format), width_, height_, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!converter_) throw ContentError("its pixel format is unknown");
  // The converter writes past the end of a row, so it gets a padded frame and not the caller's pixels.
  CheckMedia(sws_scale_frame(converter_.get(), converted_.get(), shown_.get()));

  const std::size_t rowSize = width_ * 4;
  for (int row = 0; row < height_; ++row) {
    // Of 4 rows, row 0 comes from source row 3. linesize may exceed rowSize because of padding.
    std::memcpy(&pixels[row * rowSize], converted_->data[0] + (height_ - 1 - row) * converted_->linesize[0], rowSize);
  }
}

}  // namespace engine
