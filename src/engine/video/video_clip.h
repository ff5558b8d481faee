#pragma once

#include <string>

#include "engine/core/resource.h"

namespace engine {

/// An .mp4, .webm or .avi file, still encoded.
class VideoClip : public Resource {
 public:
  /// Throws a ContentError unless the first picture can be decoded.
  VideoClip(std::string name, std::string bytes);

  const std::string& bytes() const { return bytes_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
