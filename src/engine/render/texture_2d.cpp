/*
 * Keeps a picture in memory, bottom row first, and moves it to and from picture files, render
 * targets and the graphics device. pixels_ holds width times height colours as they were written;
 * the format's missing channels are filled in by AsReadFrom when GetPixel or an encoder reads
 * them. Resize and LoadImage mark the pixels for upload themselves, while SetPixel, SetPixels and
 * ReadPixels leave that to a call of Apply. Upload then hands them over and lowers the mark.
 */
#include "engine/render/texture_2d.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/context.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kRgba = 4;
constexpr int kRgb = 3;

struct WhitePixel {
  std::shared_ptr<Texture2D> texture;
};

bool HasAlpha(PixelFormat format) { return format == PixelFormat::Rgba || format == PixelFormat::Alpha; }

Color32 AsReadFrom(PixelFormat format, Color32 pixel) {
  if (format == PixelFormat::Alpha) return {255, 255, 255, pixel.a};
  if (!HasAlpha(format)) pixel.a = 255;
  return pixel;
}

// C++ remainders keep the sign of the dividend, so the size is added and the remainder taken
// again. For position -1 and size 4, Repeat gives (-1 + 4) % 4 = 3, where Clamp gives 0.
int Wrapped(int position, int size, TextureWrap wrap) {
  return wrap == TextureWrap::Clamp ? Clamp(position, 0, size - 1) : (position % size + size) % size;
}

bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"); }

/// The bytes of the pixels as picture files order them: the top row first.
std::string FileRows(const Texture2D& texture, int channels) {
  std::string rows;
  rows.reserve(texture.pixels().size() * channels);
  // Walks back one row at a time: with six pixels in rows of two, it takes 4 to 5, then 2 to 3,
  // then 0 to 1.
  for (std::size_t end = texture.pixels().size(); end > 0; end -= texture.width()) {
    for (const Color32 stored : texture.pixels().subspan(end - texture.width(), texture.width())) {
      const Color32 pixel = AsReadFrom(texture.format(), stored);
      // Takes the leading bytes of each four-byte colour, so three channels leave out the alpha.
      rows.append(reinterpret_cast<const char*>(&pixel), channels);
    }
  }
  return rows;
}

// stb_image_write may hand over a file in several pieces, so each is added to the string behind
// `file`.
void AppendTo(void* file, void* bytes, int size) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, PixelFormat format, bool mipmaps) : Texture(width, height, format) {
  mipmaps_ = mipmaps;
  Resize(width, height);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, bool mipmaps) {
  auto texture = std::make_shared<Texture2D>(1, 1, PixelFormat::Rgba, mipmaps);
  if (!texture->LoadImage(bytes)) throw ContentError("not a readable PNG or JPEG picture");
  return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  std::shared_ptr<Texture2D>& white = State<WhitePixel>().texture;
  // The shared texture can be destroyed like any other resource; the next call then makes a new
  // one.
  if (!IsAlive(white)) white = std::make_shared<Texture2D>(1, 1);
  return white;
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) throw ArgumentError("there must be one colour for each pixel of the texture");
  std::ranges::copy(pixels, pixels_.begin());
}

std::size_t Texture2D::IndexOf(int x, int y) const {
  return static_cast<std::size_t>(Wrapped(y, height(), wrap)) * width() + Wrapped(x, width(), wrap);
}

Color Texture2D::GetPixel(int x, int y) const { return AsReadFrom(format_, pixels_[IndexOf(x, y)]).ToColor(); }

void Texture2D::SetPixel(int x, int y, Color color) { pixels_[IndexOf(x, y)] = Color32::From(color); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  const Vector2 point = Scale({u, v}, size());
  const int x = FloorToInt(point.x), y = FloorToInt(point.y);
  // With a width of 4, u = 0.375 gives point.x = 1.5: halfway between pixels 1 and 2. The
  // neighbour past the last pixel follows `wrap`, as GetPixel does.
  const auto row = [&](int at) { return Lerp(GetPixel(x, at), GetPixel(WrappingAdd(x, 1), at), point.x - x); };
  return Lerp(row(y), row(WrappingAdd(y, 1)), point.y - y);
}

void Texture2D::Resize(int width, int height, Color32 fill) {
  // This throws on a bad size, so it comes before the pixels are touched.
  SetSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
  Apply();
}

bool Texture2D::LoadImage(std::string_view bytes) {
  const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = Truncate(static_cast<double>(bytes.size()));
  int width = 0, height = 0, channels = 0;
  // The size is checked first, since a few bytes can claim an enormous picture.
  if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(file, length, &width, &height, &channels)) return false;
  if (width > kLargestSide || height > kLargestSide) return false;
  // Four channels are asked for whatever the file has, to match Color32; `channels` still receives
  // the file's own count.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(file, length, &width, &height, &channels, kRgba), &stbi_image_free);
  if (!rows) return false;

  Resize(width, height);
  const std::size_t rowBytes = width * sizeof(Color32);
  for (int y = 0; y < height; ++y) {
    // Files begin with the top row, memory with the bottom one: at a height of 3, row 0 is filled
    // from file row 2.
    std::memcpy(static_cast<void*>(&pixels_[IndexOf(0, y)]), rows.get() + (height - 1 - y) * rowBytes, rowBytes);
  }
  // A PNG without an alpha channel can still name one colour as transparent.
  const bool opaque = channels % 2 == 1 && std::ranges::all_of(pixels_, [](Color32 pixel) { return pixel.a == 255; });
  format_ = opaque ? PixelFormat::Rgb : PixelFormat::Rgba;
  return true;
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
  const std::shared_ptr<RenderTexture>& active = State<Graphics>().activeTarget;
  RenderTexture& source = IsAlive(active) ? *active : State<Pipeline>().screen();
  const PixelArea from = PixelArea::Of(area);
  const PixelArea to{x, y, from.width, from.height};
  if (!from.LiesInside(source) || !to.LiesInside(*this)) throw ArgumentError("the area to read lies outside a picture");
  // An empty area may start right at the texture's edge, where IndexOf would wrap or clamp to some
  // other pixel.
  if (from.empty()) return;

  Color32* first = &pixels_[IndexOf(x, y)];
  // A source at revision 0, or no device that is drawing, leads to the blank fill below. Blank
  // depends on the source's format: Rgb gives opaque black, Alpha gives transparent white.
  if (Gpu* gpu = source.revision() > 0 ? Gpu::IfDrawing() : nullptr) return gpu->Read(source, from, first, width());
  for (int row = 0; row < to.height; ++row) {
    std::fill_n(first + row * width(), to.width, AsReadFrom(source.format(), {0, 0, 0, 0}));
  }
}

std::string Texture2D::EncodePng() const {
  const int channels = HasAlpha(format_) ? kRgba : kRgb;
  std::string file;
  if (format_ == PixelFormat::Rgba) {
    // The pixels are already the file's bytes, read from the top row down; a screen's worth is megabytes to copy.
    const Color32* top = &pixels_[pixels_.size() - width()];
    // The negative stride makes the writer step back through memory, from the last stored row to
    // the first.
    stbi_write_png_to_func(&AppendTo, &file, width(), height(), kRgba, top, -width() * kRgba);
    return file;
  }
  // A stride of 0 tells the writer that the rows are packed without gaps.
  stbi_write_png_to_func(&AppendTo, &file, width(), height(), channels, FileRows(*this, channels).data(), 0);
  return file;
}

std::string Texture2D::EncodeJpeg(int quality) const {
  std::string file;
  stbi_write_jpg_to_func(&AppendTo, &file, width(), height(), kRgb, FileRows(*this, kRgb).data(),
                         Clamp(quality, 1, 100));
  return file;
}

std::shared_ptr<Resource> Texture2D::Part(std::string_view part, const TypeInfo& wanted) {
  if (!part.empty() || &wanted != kTypeOf<Sprite>) return nullptr;
  // The sprite holds the texture, so the texture holds the sprite only weakly; two strong pointers
  // would keep each other alive.
  std::shared_ptr<Sprite> sprite = sprite_.lock();
  if (!IsAlive(sprite)) {
    sprite_ = sprite = std::make_shared<Sprite>(Share(*this), Rect::FromCorners({}, size()));
    sprite->name = name;
    // Otherwise an edge would show a trace of the opposite one, or of its neighbour in an atlas.
    wrap = TextureWrap::Clamp;
    mipmaps_ = false;
  }
  return sprite;
}

void Texture2D::Upload(Gpu& gpu) {
  // The exchange has to come first. Were `!storage_` tested before it, a first upload would leave
  // the flag up and the same pixels would be stored again.
  if (std::exchange(applied_, false) || !storage_) gpu.Store(*this, pixels_);
}

void Texture2D::OnDestroy() {
  // Size and pixel count shrink together, so a late GetPixel still finds an index in range. The
  // new vector releases the old memory.
  SetSize(1, 1);
  pixels_ = std::vector<Color32>(1);
  storage_ = {};
}

}  // namespace engine
