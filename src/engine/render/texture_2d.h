#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite;

/// A texture whose pixels are in memory, where they can be read and written. Writes are drawn after `Apply`.
/// .png and .jpg files load as one, and can be asked for as a Sprite.
class Texture2D final : public Texture {
 public:
  /// Opaque white.
  Texture2D(int width, int height, PixelFormat format = PixelFormat::Rgba, bool mipmaps = false);
  /// From PNG or JPEG bytes. Throws a ContentError.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, bool mipmaps = false);
  /// One shared white pixel.
  static const std::shared_ptr<Texture2D>& White();

  /// Row by row from the bottom.
  std::span<const Color32> pixels() const { return pixels_; }
  std::span<Color32> pixels() { return pixels_; }
  /// Throws an ArgumentError unless there is one for each pixel.
  void SetPixels(std::span<const Color32> pixels);

  // A position outside the picture follows `wrap`.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  /// Blends the four nearest pixels. (0, 0) gives the first pixel, and (x / width, y / height) the pixel (x, y).
  Color GetPixelBilinear(float u, float v) const;

  /// Every pixel becomes `fill`.
  void Resize(int width, int height, Color32 fill = {255, 255, 255, 255});
  /// Takes the picture, its size and its format from PNG or JPEG bytes. False, with nothing changed, for anything else.
  bool LoadImage(std::string_view bytes);
  /// Copies `area` of the active render target (see graphics.h) to (x, y). With drawing off that is blank.
  void ReadPixels(Rect area, int x = 0, int y = 0);
  void Apply() { applied_ = true; }

  std::string EncodePng() const;
  /// `quality` is clamped to [1, 100].
  std::string EncodeJpeg(int quality = 75) const;

  std::shared_ptr<Resource> Part(std::string_view part, const TypeInfo& wanted) override;

 private:
  void Upload(Gpu& gpu) override;
  void OnDestroy() override;
  std::size_t IndexOf(int x, int y) const;

  std::vector<Color32> pixels_;
  std::weak_ptr<Sprite> sprite_;
  bool applied_ = true;  ///< The device has yet to see the pixels.
};

}  // namespace engine
