#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/render/texture_2d.h"
#include "engine/world/component.h"

/// Grabs the screen, checks picked photos and shrinks pictures for upload.
class ScreenShotTool : public engine::Component {
 public:
  using ShotCallback = engine::Callback<void(const std::string& path, const std::shared_ptr<engine::Texture2D>& image)>;
  using PathCallback = engine::Callback<void(const engine::MaybeText& path)>;

  int _imgLimitKb = 150;

  /// At the end of this frame it hands the screen to `onFinish` or, without one, saves it as a PNG file.
  void DoScreenShot(const std::string& path, ShotCallback onFinish = nullptr);
  /// Raises C2L_PHOTO_CALLBACK in a later frame if the file can be read, and is silent otherwise.
  void LoadPhotoImage(const std::string& imgPath);

  /// Gives `action` the path of a picture below the limit: at once the file's own if that is small enough, or a frame
  /// later that of a JPEG copy, at the path with every ".png" made "_min.jpg" (a path without one is overwritten).
  /// A file that is missing or no picture gives none.
  void CompressImage(const std::string& imgPath, PathCallback action);
  /// A copy of that size, sampled bilinearly at the corners of its pixels.
  static std::shared_ptr<engine::Texture2D> CompressTexture(const engine::Texture2D& oldTex2D, int width, int height);

 private:
  engine::Routine Shrink(std::string imgPath, PathCallback action);
  std::string EncodeWithinLimit(const engine::Texture2D& picture) const;
  bool IsWithinLimit(std::int64_t bytes) const { return bytes / 1024 < _imgLimitKb; }
};
