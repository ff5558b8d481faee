#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/math/shapes.h"
#include "engine/render/alpha_texture.h"

namespace engine {

/// An outline font; a .ttf, .otf or .ttc file. Its measures are in proportion to the size, so text is laid out alike on
/// every screen. Glyphs are drawn into one atlas as they are needed.
class Font final : public Resource {
 public:
  /// Glyphs that are wanted larger are drawn at this many pixels and stretched.
  static constexpr int kLargestGlyph = 256;

  /// A glyph's picture, with a clear margin that outline shaders can draw in.
  struct Glyph {
    Rect area;  ///< In pixels from the pen on the baseline; empty for a glyph without ink.
    Rect uv;
  };

  /// Throws a ContentError.
  explicit Font(std::string bytes);
  ~Font() override;
  /// Reads the file's glyphs as they are needed, rather than holding all of it. Throws an IoError or a ContentError.
  static std::shared_ptr<Font> Open(const std::string& path);

  /// The installed font with Latin and Chinese glyphs. Empty, after one error line, when it cannot be read.
  static const std::shared_ptr<Font>& Default();

  // For a size of 1.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float Advance(char32_t code);

  /// When the atlas is full it starts afresh, and has every graphic build its mesh again.
  Glyph Draw(char32_t code, int pixelSize, bool bold);
  AlphaTexture& atlas() const { return *atlas_; }

 private:
  struct Face;
  struct Spot {
    int x = 0, y = 0;
  };

  explicit Font(std::unique_ptr<Face> face);

  Glyph Rasterize(char32_t code, int pixelSize, bool bold);
  std::optional<Spot> Reserve(int width, int height);
  void RestartAtlas();

  std::unique_ptr<Face> face_;
  float ascent_ = 0, descent_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;

  std::shared_ptr<AlphaTexture> atlas_;
  Spot next_;  ///< The atlas fills row by row.
  int rowHeight_ = 0;
  int restartFrame_ = -1;
};

}  // namespace engine
