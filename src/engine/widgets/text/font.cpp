/*
 * Draws glyphs with FreeType into one square alpha texture and measures text in fractions of the
 * em. Both ways of loading fill a Face and end in the private constructor, which checks it. Draw
 * answers from its cache or has Rasterize render the glyph into a spot from Reserve. When no spot
 * is left, RestartAtlas empties texture and cache together and has the canvases rebuild their
 * meshes, since glyph rects given out earlier no longer hold.
 */
#include "engine/widgets/text/font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/system_font.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

// The first side also limits the size of a glyph, see Rasterize.
constexpr int kFirstAtlasSide = 512, kUsualAtlasSide = 2048, kLargestAtlasSide = 4096;
// Texels kept on each side of a bitmap and counted in its rects, so that two bitmaps lie at least
// 4 apart.
constexpr int kMargin = 2;

// Tries the system font once; if that fails, `font` stays null, and so does what Font::Default
// returns.
struct DefaultFont {
  DefaultFont() {
    try {
      font = Font::Open(kSystemFontPath);
      font->name = "Default";
    } catch (const Error& error) {
      LogError(std::string(kSystemFontPath) + ": " + error.what());
    }
  }

  std::shared_ptr<Font> font;
};

/// FreeType's way to read a stream: `count` bytes from `offset`, or with none, a seek that is 0 when it can be done.
unsigned long ReadFrom(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset > stream->size ? 1 : 0;
  const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
  // A failed read counts as 0 bytes, since FreeType has no other sign for it here.
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

}  // namespace

struct Font::Face {
  ~Face() {
    // Comes first because it also closes the face, which may still use the stream, the file and
    // `bytes`. A null library only makes it return an error, so a half-opened Face can be
    // destroyed too.
    FT_Done_FreeType(library);
    if (file >= 0) close(file);
  }

  // FreeType does not copy a font given in memory, so the bytes must live as long as the face.
  std::string bytes;
  int file = -1;
  /// Reads the file piece by piece: mapped whole, a large font's pages would stay resident once its glyphs are found.
  FT_StreamRec stream{};
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::string bytes)
    : Font([&bytes] {
        auto face = std::make_unique<Face>();
        face->bytes = std::move(bytes);
        if (FT_Init_FreeType(&face->library) != 0 ||
            FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                               static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
          throw ContentError("not an outline font");
        }
        return face;
      }()) {}

std::shared_ptr<Font> Font::Open(const std::string& path) {
  auto face = std::make_unique<Face>();
  face->file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat facts {};
  if (face->file < 0 || fstat(face->file, &facts) != 0) throw IoError("cannot read " + path);
  face->stream.size = static_cast<unsigned long>(facts.st_size);
  face->stream.descriptor.value = face->file;
  face->stream.read = &ReadFrom;
  FT_Open_Args opening{};
  opening.flags = FT_OPEN_STREAM;
  // FreeType keeps this pointer. It stays valid when the Face is handed on, as only the unique_ptr
  // moves.
  opening.stream = &face->stream;
  if (FT_Init_FreeType(&face->library) != 0 || FT_Open_Face(face->library, &opening, 0, &face->face) != 0) {
    throw ContentError("not an outline font");
  }
  return std::shared_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
  const FT_Face outlines = face_->face;
  if (!FT_IS_SCALABLE(outlines) || outlines->units_per_EM == 0) throw ContentError("not an outline font");
  ascent_ = static_cast<float>(outlines->ascender) / outlines->units_per_EM;
  // FreeType's descender is negative below the baseline: -200 of 1000 units becomes 0.2.
  descent_ = static_cast<float>(-outlines->descender) / outlines->units_per_EM;
  atlas_ = std::make_shared<AlphaTexture>(kFirstAtlasSide, kFirstAtlasSide);
  atlas_->wrap = TextureWrap::Clamp;
}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() { return State<DefaultFont>().font; }

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code, 0.f);
  FT_Fixed units = 0;
  // Unscaled font units make the advance independent of pixel size: 600 of 1000 units is 0.6. A
  // failure stays cached as 0.
  if (isNew && FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, code), FT_LOAD_NO_SCALE, &units) == 0) {
    entry->second = static_cast<float>(units) / face_->face->units_per_EM;
  }
  return entry->second;
}

Font::Glyph Font::Draw(char32_t code, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kLargestGlyph);
  // The code fills the upper half, the size starts at bit 1 and bold is bit 0: size 20 in bold
  // gives a lower half of 41.
  const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<unsigned>(pixelSize) << 1 | bold;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Glyph glyph = Rasterize(code, pixelSize, bold);
  // Stored only after Rasterize, which may clear `glyphs_` on its way. Empty glyphs are kept too,
  // so a failure is not tried again.
  glyphs_.emplace(key, glyph);
  return glyph;
}

Font::Glyph Font::Rasterize(char32_t code, int pixelSize, bool bold) {
  const FT_Face face = face_->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }
  // The strength is in 64ths of a pixel, so a size of 28 gives 64, one whole pixel. It must come
  // before the outline is rendered.
  if (bold) FT_Outline_Embolden(&face->glyph->outline, pixelSize * 64 / 28);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0 || bitmap.width == 0 || bitmap.rows == 0) return {};

  const int columns = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
  const int width = columns + 2 * kMargin, height = rows + 2 * kMargin;
  // The atlas is never smaller than this, so the second Reserve, on an emptied atlas, finds a
  // spot.
  if (std::max(width, height) > kFirstAtlasSide) return {};
  auto spot = Reserve(width, height);
  if (!spot) {
    RestartAtlas();
    spot = Reserve(width, height);
  }

  // Read only now, because a restart may have enlarged the atlas.
  const int side = atlas_->width();
  for (int row = 0; row < rows; ++row) {
    // Turns the bitmap upside down, as its first row is the top one: of 10 rows at spot 0, row 0
    // goes to 11 and row 9 to 2.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, columns,
                &atlas_->alphas()[(spot->y + kMargin + rows - 1 - row) * side + spot->x + kMargin]);
  }
  atlas_->Apply();

  const auto rectOf = [width, height](int x, int y, int unit) {
    const auto in = [unit](int pixels) { return static_cast<float>(pixels) / static_cast<float>(unit); };
    return Rect{in(x), in(y), in(width), in(height)};
  };
  // First the quad in pixels from the pen's place on the baseline, then its part of the atlas as
  // fractions of the side.
  return {rectOf(face->glyph->bitmap_left - kMargin, face->glyph->bitmap_top - rows - kMargin, 1),
          rectOf(spot->x, spot->y, side)};
}

// Fills rows from left to right. A glyph that does not fit the width starts a new row above the
// tallest glyph of the current one.
std::optional<Font::Spot> Font::Reserve(int width, int height) {
  if (next_.x + width > atlas_->width()) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
  if (next_.y + height > atlas_->height()) return std::nullopt;
  rowHeight_ = std::max(rowHeight_, height);
  return std::exchange(next_, {next_.x + width, next_.y});
}

// Starting afresh drops the glyphs that nothing shows any more. Only when those in use fill the usual size by
// themselves does the atlas grow past it.
void Font::RestartAtlas() {
  // True when the atlas was already restarted in this frame. Sides go from 512 to 1024 to 2048,
  // and on to 4096 only in that case; the outer max keeps a grown atlas from shrinking.
  const bool fullAgain = std::exchange(restartFrame_, Time().frameCount()) == Time().frameCount();
  const int side =
      std::max(atlas_->width(), std::min(atlas_->width() * 2, fullAgain ? kLargestAtlasSide : kUsualAtlasSide));
  atlas_->Resize(side, side);
  glyphs_.clear();
  next_ = {};
  rowHeight_ = 0;
  State<Canvases>().RebuildAllMeshes();
}

}  // namespace engine
