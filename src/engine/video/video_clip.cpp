/*
 * Keeps the encoded bytes and takes the picture's size from a short-lived decoder.
 */
#include "engine/video/video_clip.h"

#include "engine/media/video_decoder.h"

namespace engine {

VideoClip::VideoClip(std::string clipName, std::string bytes) : bytes_(std::move(bytes)) {
  name = std::move(clipName);
  // Opened on the member, as `bytes` has been moved from.
  const VideoDecoder decoder(bytes_);
  width_ = decoder.width();
  height_ = decoder.height();
}

}  // namespace engine
