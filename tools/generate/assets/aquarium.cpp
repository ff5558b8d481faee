/*
 * Builds the fish tank's decor and a woven basket as one model and writes it. OnSand gives the
 * height of the floor for the sand mesh as well as for the stones and plants, so these stay seated
 * when the floor changes. A single seeded random source runs through Stones and then Plants, which
 * makes the output repeatable; an extra draw, or a swap of the two calls, changes whatever is
 * drawn afterwards.
 */
#include "assets/assets.h"
#include "kit/noise.h"
#include "kit/solids.h"

namespace generate {
namespace {

constexpr Vec2 kHalfFloor(8, 3);

/// The point of the sand at (x, z). It rises toward the back, so that a level camera sees it.
Vec3 OnSand(Vec2 p) { return {p.x, 0.35f * (Clouds(p * 0.6f) - 0.5f) + 0.08f * p.y, p.y}; }

Mesh Sand() {
  return Loft(36, 14, [](float u, float v) { return OnSand(kHalfFloor * Vec2(2 * u - 1, 1 - 2 * v)); })
      .Paint([](Vec3 at) { return mix(Rgb(0xbfa671), Rgb(0xefdfb0), Noise(Vec2(at.x, at.z) * 1.7f)); });
}

Mesh Stones(Random& random) {
  Mesh stones;
  for (int i = 0; i < 30; ++i) {
    const bool boulder = i < 8;
    // The first 8 of the 30 are boulders, kept to the back strip. The braces also fix the order of
    // the two draws, from left to right.
    const Vec2 at{random(-7, 7), boulder ? random(1.8f, 2.6f) : random(-2.5f, 2)};
    const float size = boulder ? random(0.5f, 1) : random(0.08f, 0.22f);
    const Color color = mix(Rgb(0x69757f), Rgb(0xa39682), random());
    stones.Add(Lump(random(), color, boulder ? 8 : 5).Scale(Vec3(1.2f, 0.8f, 0.8f) * size).Move(OnSand(at)));
  }
  return stones;
}

Mesh Leaf(Random& random, float height, Color color) {
  const Vec3 lean{random(-0.3f, 0.3f), 1, random(-0.1f, 0.1f)};
  const float phase = random();
  const auto margin = [&](float side) {
    return [=](float t) {
      // Both edges share the first term, the sway, and differ in the second, the width. Its sine
      // reaches half a turn at t = 1, so the edges meet in a tip. The inner lambda copies `side`,
      // which is gone once `margin` returns.
      const float across = 0.1f * t * Sin(phase + 1.3f * t) + side * 0.09f * Sin(0.06f + 0.44f * t);
      // The sideways lean grows with t squared, so a leaf leaves the sand upright and bends
      // further up.
      return lean * Vec3(t, 1, t) * height * t + kRight * across;
    };
  };
  return Fin(margin(-1), margin(1), 8, 1).Paint([&](Vec3 at) { return Brighten(color, 0.6f + 0.55f * at.y / height); });
}

Mesh Plants(Random& random) {
  Mesh plants;
  for (int clump = 0; clump < 12; ++clump) {
    const Vec3 root = OnSand({mix(-7.f, 7.f, Fraction(clump, 11)) + random(-0.4f, 0.4f), random(1.3f, 2.7f)});
    // Clumps 2, 6 and 10 are red and take no random number for their colour.
    const Color color = clump % 4 == 2 ? Rgb(0xd0604e) : mix(Rgb(0x2f9a58), Rgb(0x8cc643), random());
    // Plants are 1.2 tall in the middle and up to about 3.65 at x = 7, which keeps the centre of
    // the view open.
    const float tallest = 1.2f + 0.35f * std::abs(root.x);
    for (int leaf = 0; leaf < 7; ++leaf) plants.Add(Leaf(random, tallest * random(0.5f, 1), color).Move(root));
  }
  return plants;
}

/// The half of the woven basket that starts `start` turns round from +x.
Mesh BasketHalf(float start) {
  const Spline<Vec2> profile{{0.02f, -1}, {0.72f, -0.95f}, {0.98f, -0.45f}, {1, 0.15f}, {0.86f, 0.65f}, {0.8f, 1}};
  const auto point = [&](float round, float up) {
    // `round` from 0 to 1 covers half a turn. The ribs stop at 8/9 of it, because the other half's
    // first rib stands where this one ends.
    const Vec2 flat = Polar(start + round / 2, profile(up).x);
    return Vec3(flat.x, profile(up).y, flat.y);
  };
  Mesh half;
  for (int rib = 0; rib < 9; ++rib) {
    half.Add(Tube([&](float t) { return point(Fraction(rib, 9), t); }, {0.012f}, 12, 4).Paint(Rgb(0xd2ad6b)));
  }
  for (int hoop = 1; hoop <= 10; ++hoop) {
    const bool frame = hoop == 2 || hoop == 10;
    const auto path = [&](float t) { return point(t, Fraction(hoop, 10)); };
    half.Add(Tube(path, {frame ? 0.04f : 0.01f}, 14, 5).Paint(frame ? Rgb(0x85572d) : Rgb(0xbd9453)));
  }
  return half;
}

}  // namespace

void WriteAquarium(const Output& out) {
  Random random(3);
  Model model;
  model.nodes.Add("Decor");
  model.AddMesh("Sand", {Sand()}, "Decor");
  model.AddMesh("Stones", {Stones(random)}, "Decor");
  model.AddMesh("Plants", {Plants(random)}, "Decor");
  model.nodes.Add("Basket");
  model.AddMesh("BasketFront", {BasketHalf(0.5f)}, "Basket");
  model.AddMesh("BasketBack", {BasketHalf(0)}, "Basket");
  out.Write("Fishing/AquariumManager.bundle/model.glb", model);
}

}  // namespace generate
