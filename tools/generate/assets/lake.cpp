/*
 * Generates a lake scene and two textures, and writes them out. One field, the signed distance
 * from the waterline, drives the ground's height, the water's colour and where plants may grow, so
 * reshaping the shore moves them together. The scene is assembled as named meshes in one pass that
 * shares a seeded random generator and a growing set of obstacle boxes. Random draws follow one
 * another, so adding or reordering them changes the random props made afterwards.
 */
#include "assets/assets.h"
#include "kit/noise.h"
#include "kit/solids.h"

// Places on the ground are (x, z).
namespace generate {
namespace {

constexpr Vec2 kLakeCentre(0, 52);
constexpr float kLakeRadius = 57;
constexpr float kBankHeight = 0.6f;
constexpr Vec2 kBankLow(-20, -28), kBankHigh(20, -9);
constexpr float kJettyHalfWidth = 1.2f, kJettyEnd = 0.6f;
constexpr Vec3 kHut(-10, kBankHeight, -19), kHutSize(5, 2.6f, 4);
constexpr Color kTimber = Rgb(0xa87c4f), kBark = Rgb(0x64452c), kStone = Rgb(0x8d9094);

// Clamping leaves a point inside the bank's rectangle where it is, so the distance there is 0; the
// origin clamps to (0, -9) and gets 9.
float DistanceToBank(Vec2 p) { return glm::distance(p, glm::clamp(p, kBankLow, kBankHigh)); }

/// The distance from the waterline: negative over the lake.
float Inland(Vec2 p) {
  // Bays fade out near the origin, which keeps the shore by the jetty close to a plain circle: it
  // crosses x = 0 near z = 52 - 57 = -5.
  const float bays = 12 * Noise(p / 19.f + 5.f) * Ramp(4, 35, glm::length(p));
  return glm::distance(p, kLakeCentre) - kLakeRadius + bays;
}

float GroundHeight(Vec2 p) {
  const float inland = Inland(p);
  // Both branches give 0 at the waterline, so lake bed and shore meet without a step. The bed
  // sinks toward -4.5 and is at about -2.8 when 14 out.
  if (inland < 0) return -4.5f * (1 - std::exp(inland / 14));
  const float hills = 24 * Ramp(4, 75, inland) * Clouds(p / 38.f) + 1.2f * Ramp(2, 8, inland) * Noise(p / 6.f);
  // Hills are held back near the bank, so the ground there stays at kBankHeight once 2.2 inland,
  // level with the walkable mesh.
  return kBankHeight * Saturate(inland / 2.2f) + hills * Ramp(3, 24, DistanceToBank(p));
}

Vec3 OnGround(Vec2 p) { return {p.x, GroundHeight(p), p.y}; }

/// Far things fade toward the sky's colour, so the scene has depth without fog.
Mesh Hazy(Mesh mesh) {
  // Distance is measured from the origin, so the mesh must already stand in its final place.
  return mesh.Edit([](Vertex& vertex) {
    vertex.color = mix(vertex.color, Rgb(0xa9c6dc), 0.6f * Ramp(30, 330, glm::length(vertex.position)));
  });
}

Color GroundColor(Vec3 at, Vec3) {
  const Vec2 p(at.x, at.z);
  const Color grass = mix(Rgb(0x4d8a3a), Rgb(0x8fb84e), Clouds(p / 9.f));
  const Color sand = mix(Rgb(0xd9c690), Rgb(0x35594f), Ramp(0, -3, at.y));
  const Color ground = mix(sand, grass, Ramp(0.35f, 0.58f, at.y));
  const float path = Ramp(2, 0.8f, std::abs(at.x)) * Ramp(-22, -16, at.z) * Ramp(-5, -7, at.z);
  return Brighten(mix(ground, Rgb(0xb79d6b), path), 0.95f + 0.1f * Noise(p * 3.f));
}

Mesh Terrain() {
  // The cells are small by the jetty and grow with distance.
  const auto spread = [](float t) { return t * (36 + 130 * t * t); };
  return Loft(48, 50,
              [&](float u, float v) {
                return OnGround({spread(2 * u - 1), spread(mix(1.08f, -0.75f, v)) - 7});
              })
      .PaintFaces(GroundColor);
}

Mesh Mountains() {
  return Loft(44, 4,
              [](float u, float v) {
                const Vec2 p = Vec2(0, 45) + Polar(u, mix(125.f, 270.f, v));
                const float height = Spline<float>{0, 0.3f, 0.7f, 1, 0}(v) *
                                     (10 + 85 * Noise(p / 42.f) * Noise(p / 90.f + 9.f) + 25 * Noise(p / 15.f));
                return Vec3(p.x, height, p.y);
              })
      .PaintFaces([](Vec3 at, Vec3) {
        return at.y > 56 ? Rgb(0xf4f7fa) : mix(Rgb(0x477a48), Rgb(0x6d7888), Ramp(15, 42, at.y));
      });
}

Mesh Pine(Random& random) {
  const Color needles = mix(Rgb(0x22573a), Rgb(0x437f42), random());
  Mesh pine = Lathe({{0.24f, -1.5f}, {0.18f, 1.5f}}, 4).Paint(kBark);
  for (const float tier : {0, 1, 2}) {
    // Tiers overlap: the first cone spans 1.3 to 4 and the second starts at 2.75.
    const float base = 1.3f + 1.45f * tier;
    pine.Add(Lathe({{1.9f - 0.45f * tier, base}, {0, base + 2.7f}}, 6).Paint(Brighten(needles, 1 + 0.1f * tier)));
  }
  return pine.Flat();
}

Mesh LeafyTree(Random& random) {
  const Color leaves = mix(Rgb(0x5a9e3c), Rgb(0xc9b23c), std::pow(random(), 2.f));
  Mesh tree = Lathe({{0.34f, -0.5f}, {0.16f, 3.2f}}, 5).Flat().Paint(kBark);
  tree.Add(Lump(random(), leaves).Scale(1.9f).Move({0, 4.2f, 0}));
  return tree.Add(Lump(random(), Brighten(leaves, 0.9f)).Scale(1.3f).Move({1.3f, 3.2f, 0.4f}));
}

Mesh Reeds(Random& random) {
  Mesh clump;
  for (int i = 0; i < 7; ++i) {
    // Braces evaluate the two draws left to right; with parentheses the order would be up to the
    // compiler, and the same seed could give different clumps.
    const Vec3 foot{random(-0.5f, 0.5f), -0.2f, random(-0.5f, 0.5f)};
    const Vec3 top = foot * 1.6f + kUp * random(1.5f, 2.2f);
    clump.Add(Tube(Spline{foot, top}, {0.045f, 0}, 1, 3).Paint(mix(Rgb(0x5f9238), Rgb(0xa9b553), random())));
    if (i < 2) clump.Add(Bar(mix(foot, top, 0.8f), mix(foot, top, 0.94f), 0.035f, 3).Paint(kBark));
  }
  return clump;
}

Mesh Rock(Random& random) { return Lump(random(), kStone, 5).Scale({0.7f, 0.45f, 0.55f}); }

/// Where one kind of thing grows: within `range` of the origin, between two distances from the waterline.
struct Habitat {
  Mesh (*make)(Random&);
  int count;
  float range;
  Vec2 inland;
  Vec2 size;
};

// Draws places until `count` of them pass, so a habitat must leave some ground that does, or the
// loop would not end. Rejected draws use up random numbers too.
Mesh Scatter(const Habitat& habitat, Random& random) {
  Mesh all;
  for (int placed = 0; placed < habitat.count;) {
    const Vec2 p = Vec2{random(-1, 1), random(-1, 1)} * habitat.range;
    // Keeps clear of the bank by 1.5 and of the strip around the jetty, which matters because
    // scattered things get no obstacle boxes.
    const bool inTheWay = DistanceToBank(p) < 1.5f || (std::abs(p.x) < 3 && std::abs(p.y) < 10);
    if (inTheWay || Inland(p) < habitat.inland.x || Inland(p) > habitat.inland.y) continue;
    Mesh one = habitat.make(random);
    one.Scale(random(habitat.size.x, habitat.size.y));
    all.Add(one.Turn(kUp * random(0, 360)).Move(OnGround(p)));
    ++placed;
  }
  return all;
}

Mesh Jetty(Random& random) {
  constexpr int kPlanks = 24;
  constexpr float kLength = kJettyEnd - kBankHigh.y, kPitch = kLength / kPlanks;
  Mesh jetty;
  for (int i = 0; i < kPlanks; ++i) {
    Mesh plank = Box({2 * kJettyHalfWidth + random(0, 0.14f), 0.07f, kPitch - 0.03f});
    // Plank tops come to 0.61, a hair above the walkable deck at 0.6, and their undersides at 0.54
    // rest on the beams.
    plank.Move({0, kBankHeight - 0.025f, kJettyEnd - kPitch * (i + 0.5f)});
    jetty.Add(plank.Paint(Brighten(kTimber, random(0.85f, 1.1f))));
  }
  for (const float x : {-kJettyHalfWidth, kJettyHalfWidth}) {
    jetty.Add(Box({0.14f, 0.18f, kLength}).Move({x * 0.8f, kBankHeight - 0.15f, kJettyEnd - kLength / 2}).Paint(kBark));
    for (const float z : {0.3f, -2.7f, -5.7f}) {
      jetty.Add(Lathe({{0.11f, -2.5f}, {0.1f, 1}, {0, 1.03f}}, 6).Flat().Move({x, 0, z}).Paint(kBark));
    }
  }
  return jetty;
}

Mesh Hut() {
  const float front = kHutSize.z / 2;
  Mesh hut;
  for (int course = 0; course < 5; ++course) {
    const Vec3 size = kHutSize / Vec3(1, 5, 1);
    hut.Add(Box(size).Move(kUp * size.y * (course + 0.5f)).Paint(Brighten(kTimber, course % 2 ? 0.86f : 1)));
  }
  const float rise = 1.4f, slope = glm::degrees(std::atan2(rise, front));
  // Each half holds one gable and one roof slope; the half turn about the upright axis supplies
  // the opposite pair.
  for (const float yaw : {0, 180}) {
    const Vec3 eave(kHutSize.x / 2, kHutSize.y, front), ridge(eave.x, eave.y + rise, 0);
    Mesh half = Fin(Spline{eave, eave * Vec3(1, 1, -1)}, Spline{ridge}, 1, 1).Paint(kTimber);
    // Shifted along z first so that the tilt pivots at the ridge. At 3 deep the slab overhangs the
    // slope, which is about 2.44 long.
    half.Add(Box({kHutSize.x + 0.8f, 0.14f, 3})
                 .Move({0, 0.05f, 1.47f})
                 .Turn({slope, 0, 0})
                 .Move(kUp * ridge.y)
                 .Paint(Rgb(0xa8402f)));
    hut.Add(half.Turn(kUp * yaw));
  }
  hut.Add(Box({1, 2, 0.1f}).Move({1.1f, 1, front}).Paint(Rgb(0x2f5d50)));
  hut.Add(Box({1.4f, 1.1f, 0.1f}).Move({-1, 1.5f, front}).Paint(Rgb(0xf1ead8)));
  for (const float x : {-1.32f, -0.68f}) hut.Add(Box({0.55f, 0.9f, 0.14f}).Move({x, 1.5f, front}).Paint(Rgb(0x79b2d1)));
  return hut.Add(Box({0.55f, 1.5f, 0.55f}).Move({-1.5f, 3.9f, -0.6f}).Paint(kStone)).Move(kHut);
}

/// A level, upward-facing rectangle.
Mesh Level(Vec2 low, Vec2 high, float y, int cells = 1) {
  // `v` runs from high z to low z; reversing just one direction would turn the faces downward.
  return Loft(cells, cells, [&](float u, float v) { return Vec3(mix(low.x, high.x, u), y, mix(high.y, low.y, v)); });
}

Mesh Water() {
  Mesh water =
      Level(kLakeCentre - 60.f, kLakeCentre + 60.f, 0, 12).Edit([](Vertex& vertex) { vertex.uv.y = 1 - vertex.uv.y; });
  return water.Paint([](Vec3 at) { return mix(Rgb(0x58aaa8), Rgb(0x246a8e), Ramp(0, -25, Inland({at.x, at.z}))); });
}

Model Lake() {
  Random random(7);
  Mesh props = Jetty(random).Add(Hut());
  Mesh obstacles = Box(kHutSize).Move(kHut + kUp * kHutSize.y / 2.f);
  // Moves a prop onto the ground and records a box 2 high for it, so the obstacles mesh has to be
  // added to the model after the last call.
  const auto stand = [&](Mesh prop, Vec2 at, float width) -> Mesh {
    obstacles.Add(Box({width, 2, width}).Move(OnGround(at) + kUp));
    return prop.Move(OnGround(at));
  };
  Model lake;
  // Meshes of their own, so that one can be hidden when it comes between the camera and the angler.
  lake.AddMesh("Tree1", {stand(LeafyTree(random), {8, -14}, 0.8f)});
  lake.AddMesh("Tree2", {stand(LeafyTree(random), {15, -22}, 0.8f)});
  lake.AddMesh("Tree3", {stand(LeafyTree(random), {-17, -13}, 0.8f)});
  for (const Vec2 at : {Vec2(5, -21), Vec2(-5, -12)}) props.Add(stand(Rock(random).Scale(1.5f), at, 1.8f));

  for (const Habitat& habitat :
       {Habitat{Pine, 95, 125, {4, 26}, {1.1f, 2}}, Habitat{Pine, 22, 42, {5, 40}, {0.9f, 1.5f}},
        Habitat{LeafyTree, 10, 75, {3, 10}, {1, 1.6f}}, Habitat{Rock, 20, 35, {-1.5f, 2}, {0.6f, 2}},
        Habitat{Reeds, 22, 20, {-2, 0}, {0.8f, 1.2f}}}) {
    props.Add(Scatter(habitat, random));
  }

  lake.AddMesh("Terrain", {Hazy(Terrain().Add(Mountains()))});
  lake.AddMesh("Props", {Hazy(props)});
  lake.AddMesh("Water", {Water()});
  const Mesh deck = Level({-kJettyHalfWidth, kBankHigh.y}, {kJettyHalfWidth, kJettyEnd}, kBankHeight);
  // Bank and deck share the edge at z = -9 and the same height, giving one continuous surface to
  // walk on.
  lake.AddMesh("Walkable", {Level(kBankLow, kBankHigh, kBankHeight).Add(deck)});
  lake.AddMesh("Obstacles", {obstacles});
  return lake;
}

Picture Ripples() {
  // The noise scale of 8 matches the last argument to Clouds, as 6 does in CloudCover; change the
  // two together.
  const auto height = [](Vec2 uv) { return Clouds(uv * 8.f, 3, 8) + 0.07f * Sin(2 * uv.x + 7 * uv.y); };
  return Picture(256, 256).Shade([&](Vec2 uv) {
    constexpr Vec2 kAcross(1 / 256.f, 0), kAlong(0, 1 / 256.f);
    // Subtracting the further height from the nearer one on each axis tilts the normal away from
    // rising water. A smaller last component would make the ripples look steeper.
    const Vec3 normal(height(uv - kAcross) - height(uv + kAcross), height(uv - kAlong) - height(uv + kAlong), 0.14f);
    // Maps -1..1 to 0..1, so flat water, (0, 0, 1), is stored as (0.5, 0.5, 1).
    return Color(glm::normalize(normal) / 2.f + 0.5f, 1);
  });
}

Picture CloudCover() {
  return Picture(256, 256).Shade([](Vec2 uv) { return Color(Vec3(Clouds(uv * 6.f, 5, 6)), 1); });
}

}  // namespace

void WriteLake(const Output& out) {
  out.Write("Scene/lake.bundle/model.glb", Lake());
  out.Write("Scene/lake.bundle/ripples.png", Ripples());
  out.Write("Scene/lake.bundle/clouds.png", CloudCover());
}

}  // namespace generate
