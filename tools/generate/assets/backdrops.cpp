/*
 * Paints the title picture and two tank backgrounds by computing a colour for each point, with y
 * counted upward from the bottom. The title is built in layers: DawnLake shows DawnShore above the
 * horizon and a rippled mirror image of it below, DawnShore sets ridges and trees against DawnSky,
 * and the boat is pasted on top. Both tank pictures come from Underwater and differ in palette,
 * weed height and weed count.
 */
#include "assets/assets.h"
#include "kit/noise.h"

namespace generate {
namespace {

constexpr float kAspect = 16.f / 9;
constexpr float kHorizon = 0.4f;

/// Full below a skyline, fading out over about a pixel.
float Below(float skyline, float y) { return Ramp(skyline + 0.0015f, skyline - 0.0015f, y); }

Color DawnSky(Vec2 uv) {
  static const Spline<Color> kSky{Rgb(0xffd08a), Rgb(0xf9a586), Rgb(0xb386a8), Rgb(0x5f6aa6), Rgb(0x2e4580)};
  // Scaling x by the aspect ratio keeps the sun round in a 16 by 9 picture.
  const float fromSun = glm::length((uv - Vec2(0.62f, 0.54f)) * Vec2(kAspect, 1));
  Color color = mix(kSky((uv.y - kHorizon) / (1 - kHorizon)), Rgb(0xffe6b0), std::exp(-fromSun * 6));
  // A Ramp whose first edge is the larger one falls: full sun within 0.048, none beyond 0.054.
  color = mix(color, Rgb(0xfffbe8), Ramp(0.054f, 0.048f, fromSun));
  return mix(color, Rgb(0xffc9b0), 0.6f * Ramp(0.55f, 0.8f, Clouds(uv * Vec2(4, 22))) * Bump(0.74f, 0.22f, uv.y));
}

/// Everything above the water.
Color DawnShore(Vec2 uv) {
  Color color = DawnSky(uv);
  // The tallest ridge adds at most 0.3 to the horizon's 0.4, so nothing is painted above this
  // height. Raise the limit along with the ridges, or their tops are cut off.
  if (uv.y > 0.7f) return color;
  // Lowers the ridges to 0.4 of their height around x = 0.62, where the sun stands.
  const float valley = 1 - 0.6f * Bump(0.62f, 0.35f, uv.x);
  for (const float layer : {0, 1}) {
    const float ridge = kHorizon + (0.3f - 0.12f * layer) * valley * Clouds({uv.x * (5 + layer), 7 * layer + 3}, 4);
    const Color rock = mix(mix(Rgb(0x9a7fa6), Rgb(0x5d5a8a), layer), Rgb(0xeab09a), 0.5f * Ramp(0.52f, kHorizon, uv.y));
    color = mix(color, rock, Below(ridge, uv.y));
  }
  // A triangle wave: 90 trees across, each rising from its cell's edges to a point in the middle.
  // The noise taken at the cell's number gives each tree a height of its own.
  const float spire = 1 - 2 * std::abs(glm::fract(uv.x * 90) - 0.5f);
  const float trees = (0.025f + 0.05f * spire * (0.3f + Noise({std::floor(uv.x * 90), 0}))) * (valley - 0.3f);
  return mix(color, Rgb(0x27344f), Below(kHorizon + trees, uv.y));
}

Color DawnLake(Vec2 uv) {
  const float depth = kHorizon - uv.y;
  if (depth < 0) return DawnShore(uv);
  // Dividing by depth packs the ripples close together at the horizon and spreads them toward the
  // viewer. The sideways shift below is multiplied by depth, so it is zero at the horizon and the
  // reflection joins the shore without a step.
  const float wave = Noise(Vec2((uv.x - 0.5f) * 3, 9) / (depth + 0.15f) * Vec2(1, 3)) - 0.5f;
  const Color mirrored = DawnShore({uv.x + wave * depth * 0.12f, kHorizon + depth * (1 + 0.3f * wave)});
  return mix(mirrored, Rgb(0x1c3558), 0.2f + 1.2f * depth + 0.08f * wave);
}

/// An angler in a boat, against the light.
Picture Boat() {
  const Shape hull = Polygon({{-0.85f, -0.42f}, {0.45f, -0.45f}, {0.3f, -0.62f}, {-0.68f, -0.62f}}).Grow(0.01f);
  const Shape angler = Stroke({{-0.28f, -0.42f}, {-0.25f, -0.22f}}, 0.17f) + Circle(0.065f, {-0.23f, -0.07f}) +
                       Ellipse({0.13f, 0.022f}, {-0.23f, -0.03f}) + Stroke({{-0.24f, -0.2f}, {-0.05f, -0.27f}}, 0.055f);
  // The rod ends at (0.92, 0.26), which is also where the line starts in the second fill; move
  // both together.
  const Shape rod = Curve({{-0.12f, -0.33f}, {0.4f, 0.1f}, {0.92f, 0.26f}}, 0.014f);
  return Picture(256, 256)
      .Fill(Ellipse({0.6f, 0.09f}, {-0.18f, -0.68f}), Rgb(0x16203a, 0.55f), 0.05f)
      .Fill(Stroke({{0.92f, 0.26f}, {0.95f, -0.66f}}, 0.004f), Rgb(0xffe9cf, 0.6f))
      .Fill(hull + angler + rod, Rgb(0x16203a));
}

/// Open water with shafts of light, behind three banks of stones and weed that darken as they come nearer.
Picture Underwater(const Spline<Color>& water, const Spline<Color>& growth, float weedHeight, float weedsAcross) {
  Picture picture(512, 288);
  picture.Shade([&](Vec2 uv) {
    // Dividing by the distance to y = 2.2 makes the shafts fan out from a point above the picture.
    const float shafts = Ramp(0.4f, 0.9f, Clouds({(uv.x - 0.3f) / (2.2f - uv.y) * 22, 0}, 2));
    const float glitter = Bump(0.5f, 0.1f, Clouds(uv * Vec2(12, 30), 2)) * Ramp(0.8f, 1, uv.y);
    return mix(water(uv.y), Rgb(0xf2fff0), 0.25f * shafts * uv.y + 0.25f * glitter);
  });
  // Far to near, since each bank is painted over the ones before it. The far bank keeps a quarter
  // of its own colour against the water's, the nearest three quarters.
  for (const float near : {0.f, 0.5f, 1.f}) {
    picture.Shade([&](Vec2 uv) {
      const float bank = mix(0.2f, -0.02f, near) + 0.2f * Clouds({uv.x * 6, near * 20});
      // Counts in weeds: the whole part picks the plant and the fraction is the place across its
      // blade. For the reef's 38 this gives about 57 weeds in the far bank and 34 in the nearest.
      const float across = (uv.x + 0.012f * Sin(uv.y * 4 + uv.x * 5)) * weedsAcross * (1.5f - 0.6f * near);
      const float stalk = Noise({std::floor(across), near * 30}),
                  blade = std::sqrt(std::abs(Sin(glm::fract(across) / 2)));
      const float weed = bank + weedHeight * stalk * blade * Ramp(0.4f, 0.7f, Noise({uv.x * 7, near * 14 + 3}));
      const Color stone = Brighten(water(0), 0.55f + 0.5f * Clouds(uv * Vec2(30, 20), 2));
      const Color color = mix(growth(Noise({uv.x * 9, near * 8})), stone, Ramp(bank + 0.02f, bank - 0.03f, uv.y));
      return Fade(mix(water(uv.y), color, 0.25f + 0.5f * near), Ramp(weed + 0.008f, weed - 0.008f, uv.y));
    });
  }
  return picture;
}

}  // namespace

void WriteBackdrops(const Output& out) {
  out.Write("UI_Texture/title.png", Picture(1024, 576).Shade(DawnLake).Paste(Boat(), 170, 60));
  out.Write("Scene_BG/reef.png", Underwater({Rgb(0x0d4483), Rgb(0x1482c0), Rgb(0x5cd3e6)},
                                            {Rgb(0xff9a4a), Rgb(0xf0628c), Rgb(0x8f62d6)}, 0.22f, 38));
  out.Write("Scene_BG/river.png",
            Underwater({Rgb(0x23463a), Rgb(0x3d8a70), Rgb(0xa9d6a0)}, {Rgb(0x1c5a2c), Rgb(0x5e9a34)}, 0.65f, 55));
}

}  // namespace generate
