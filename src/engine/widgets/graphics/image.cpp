/*
 * Builds the meshes of sprite images and works out natural sizes. BuildMesh sends a Sliced or
 * Tiled sprite to BuildFramed, a partly filled image to BuildBar or BuildSector, and the rest to
 * one plain quad. Fills cut positions and texture coordinates by the same fractions, so a partial
 * image is uncovered rather than squeezed. Size, texture and mesh go through shownSprite, so they
 * agree on the override.
 */
#include "engine/widgets/graphics/image.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kCanvasPixelsPerUnit = 100;
/// Beyond this the tiles grow instead.
constexpr float kMostTilesPerAxis = 128;

// A sprite of 50 pixels a unit gives 100 / 50 = 2 canvas units a pixel. A density of zero or less
// counts as one to one.
float UnitsPerPixel(const Sprite& sprite) {
  return sprite.pixelsPerUnit > 0 ? kCanvasPixelsPerUnit / sprite.pixelsPerUnit : 1;
}

Vector2 PointIn(Rect rect, Vector2 fraction) { return rect.min() + Scale(rect.size(), fraction); }
Rect PartOf(Rect rect, Vector2 from, Vector2 to) { return Rect::FromCorners(PointIn(rect, from), PointIn(rect, to)); }

/// A stretch of one axis of a framed image, and the fractions of the sprite that it shows.
struct Strip {
  float from, to, spriteFrom, spriteTo;
  bool middle;
};

// Returns the two border strips before the middle ones, so the list is not in order of position.
// With 30 pixels, borders of 10 and 100 pixels a unit, a tiled length of 100 gives borders at 0 to
// 10 and 90 to 100, with eight tiles of 10 between.
std::vector<Strip> CutAxis(const Sprite& sprite, Rect area, int axis, bool tiled) {
  const float pixels = std::max(sprite.rect.size()[axis], 1.f), length = std::max(area.size()[axis], 0.f);
  const float lowBorder = sprite.border[axis], highBorder = sprite.border[axis + 2];
  const float borders = lowBorder + highBorder;
  // The borders shrink together when there is no room for them.
  const float scale = borders > 0 ? std::min(UnitsPerPixel(sprite), length / borders) : 0;
  const float start = area.min()[axis], end = start + length;
  const float low = start + lowBorder * scale, high = end - highBorder * scale;
  const float spriteLow = lowBorder / pixels, spriteHigh = 1 - highBorder / pixels;

  std::vector<Strip> strips{{start, low, 0, spriteLow, false}, {high, end, spriteHigh, 1, false}};
  const float natural = (pixels - borders) * UnitsPerPixel(sprite);
  // Over 1280 units a natural tile of 5 grows to 1280 / 128 = 10. Without tiling, one strip takes
  // the whole middle.
  const float tile = tiled && natural > 0 ? std::max(natural, (high - low) / kMostTilesPerAxis) : high - low;
  const int tiles = tile > 0 ? CeilToInt(std::min((high - low) / tile, kMostTilesPerAxis)) : 0;
  for (int i = 0; i < tiles; ++i) {
    const float from = low + tile * static_cast<float>(i), to = std::min(from + tile, high);
    // The last tile may be cut short and then shows only its share: 5 units of a tile of 10 show
    // the first half of the middle.
    strips.push_back({from, to, spriteLow, Lerp(spriteLow, spriteHigh, (to - from) / tile), true});
  }
  // The negation also drops strips with NaN ends, besides the empty ones of missing borders.
  std::erase_if(strips, [](const Strip& strip) { return !(strip.to > strip.from); });
  return strips;
}

/// Where a ray from the middle of the square from -1 to 1 leaves it, for an angle clockwise from straight up.
Vector2 OnSquare(float degrees) {
  const Vector2 ray{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
  return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

const Sprite* Image::shownSprite() const {
  return IsAlive(overrideSprite_) ? overrideSprite_.get() : IsAlive(sprite_) ? sprite_.get() : nullptr;
}

Texture* Image::mainTexture() const {
  const Sprite* sprite = shownSprite();
  return sprite ? sprite->texture.get() : nullptr;
}

std::optional<Vector2> Image::nativeSize() const {
  const Sprite* sprite = shownSprite();
  return sprite ? std::optional(sprite->rect.size() * UnitsPerPixel(*sprite)) : std::nullopt;
}

LayoutSizes Image::MeasureLayout(int axis) {
  const Sprite* sprite = shownSprite();
  if (!sprite) return {};
  const bool framed = type_ == Type::Sliced || type_ == Type::Tiled;
  // The middle can shrink to nothing, so a framed sprite asks for its borders alone.
  const float pixels = framed ? sprite->border[axis] + sprite->border[axis + 2] : sprite->rect.size()[axis];
  return {.preferred = pixels * UnitsPerPixel(*sprite)};
}

Rect Image::FittedRect() const {
  const Rect area = PixelAdjustedRect();
  const auto native = nativeSize();
  if (!preserveAspect_ || !native || native->x <= 0 || native->y <= 0) return area;
  const Vector2 size = *native * std::min(area.width / native->x, area.height / native->y);
  // The pivot shares out the spare room: 200 by 100 in an area of 100 by 100 becomes 100 by 50,
  // and a pivot of 0.5 leaves 25 below.
  const Vector2 corner = area.min() + Scale(area.size() - size, rect().pivot());
  return Rect::FromCorners(corner, corner + size);
}

void Image::BuildMesh(UiMesh& mesh) {
  const Sprite* sprite = shownSprite();
  const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
  if (sprite && (type_ == Type::Sliced || type_ == Type::Tiled)) {
    BuildFramed(mesh, *sprite);
  } else if (type_ != Type::Filled || fillAmount_ >= 1) {
    mesh.AddQuad(FittedRect(), Color32::From(color()), uv);
  } else if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    BuildBar(mesh, uv);
  } else {
    BuildSector(mesh, uv);
  }
}

void Image::BuildFramed(UiMesh& mesh, const Sprite& sprite) const {
  const Rect area = PixelAdjustedRect(), uv = sprite.uv();
  const Color32 shade = Color32::From(color());
  const std::vector<Strip> columns = CutAxis(sprite, area, 0, type_ == Type::Tiled);
  for (const Strip& y : CutAxis(sprite, area, 1, type_ == Type::Tiled)) {
    for (const Strip& x : columns) {
      if (x.middle && y.middle && !fillCenter_) continue;
      mesh.AddQuad(Rect::FromCorners({x.from, y.from}, {x.to, y.to}), shade,
                   PartOf(uv, {x.spriteFrom, y.spriteFrom}, {x.spriteTo, y.spriteTo}));
    }
  }
}

void Image::BuildBar(UiMesh& mesh, Rect uv) const {
  const int axis = fillMethod_ == FillMethod::Vertical ? 1 : 0;
  Vector2 from = Vector2::Zero(), to = Vector2::One();
  fillOrigin_ == 1 ? from[axis] = 1 - fillAmount_ : to[axis] = fillAmount_;
  mesh.AddQuad(PartOf(FittedRect(), from, to), Color32::From(color()), PartOf(uv, from, to));
}

// A fan round the hub, with a spoke at every eighth of a turn so that none of its triangles cuts a corner.
void Image::BuildSector(UiMesh& mesh, Rect uv) const {
  constexpr Vector2 kMiddle{0.5f, 0.5f};
  constexpr float kSpoke = 45;
  const float turn = 90.f * static_cast<float>(fillOrigin_ & 3);
  const float sweep = fillMethod_ == FillMethod::Radial90 ? 90 : fillMethod_ == FillMethod::Radial180 ? 180 : 360;
  const float start = sweep == 90 ? turn : turn - sweep / 2;
  const Vector2 outward = sweep == 360 ? Vector2() : OnSquare(start + sweep / 2);
  // The hub lies opposite the way the fan opens. Radial90 from origin 0 opens along (1, 1), so the
  // hub is (0, 0) and the reach (1, 1). Radial360 keeps the hub in the middle with a reach of a
  // half.
  const Vector2 hub = kMiddle - outward / 2;
  const Vector2 reach = kMiddle + Vector2{std::abs(outward.x), std::abs(outward.y)} / 2;

  const Rect area = FittedRect();
  const Color32 shade = Color32::From(color());
  const auto add = [&](Vector2 point) { mesh.AddVertex(PointIn(area, point), shade, PointIn(uv, point)); };
  // A counterclockwise fill covers the end of the sweep but is still built clockwise, which keeps
  // the winding: a quarter of 90 degrees runs from 67.5 to 90.
  float angle = fillClockwise_ ? start : start + sweep * (1 - fillAmount_);
  const float end = angle + sweep * fillAmount_;
  add(hub);
  add(hub + Scale(OnSquare(angle), reach));
  while (angle < end) {
    angle = std::min((std::floor(angle / kSpoke) + 1) * kSpoke, end);
    add(hub + Scale(OnSquare(angle), reach));
    // The hub is taken to be vertex 0, so the mesh must be empty when the build starts.
    mesh.AddTriangle(0, mesh.vertexCount() - 2, mesh.vertexCount() - 1);
  }
}

std::optional<Vector2> RawImage::nativeSize() const {
  return IsAlive(texture_) ? std::optional(Scale(texture_->size(), uvRect_.size())) : std::nullopt;
}

}  // namespace engine
