/*
 * Turns each species description into a skinned, animated fish and a matching skin picture, and
 * adds a pellet of feed. Flank is the centre of it: it maps a skin place, x from nose to tail and
 * y from belly to back, to a point on the right side. The body, fin roots, eyes, shoulders and
 * mouth are all placed through it, so they follow when an outline changes. FlankColor paints by
 * the same skin places, and MapToPatch shares its texture layout with SkinPicture. Paired parts
 * are modelled on the right and mirrored.
 */
#include <fmt/core.h>

#include "assets/assets.h"
#include "assets/species.h"
#include "kit/solids.h"

namespace generate {
namespace {

constexpr float kNose = 0.5f;
constexpr int kSpineBones = 5;
constexpr float kNeck = 0.2f;  // Where the head's bone and the spine's first meet.
// Together with kNeck this puts the spine joints at z = 0.2, 0.07, -0.06, -0.19 and -0.32.
constexpr float kSpineStep = 0.13f;
constexpr Vec2 kShoulder(0.3f, 0.36f);

/// The skin picture: the flank above, and three square patches along the bottom.
constexpr int kSkinSize = 512, kPatchSize = 128;
// The value is the patch's column. Both the texture coordinates and the pasting in SkinPicture
// multiply by it, so reordering the names keeps them in step.
enum Patch { kRidgeFinPatch, kFinPatch, kEyePatch };

Mesh MapToPatch(Mesh mesh, Patch patch) {
  // A patch is 0.25 of the picture wide. The margin keeps samples off the neighbouring patch: the
  // fins use 0.258 to 0.492 across.
  constexpr float kSide = static_cast<float>(kPatchSize) / kSkinSize, kMargin = 0.008f;
  const Vec2 corner(kSide * static_cast<float>(patch), 0);
  return mesh.MapTo(corner + kMargin, corner + kSide - kMargin);
}

std::string SpineBone(int i) { return fmt::format("Spine{}", i + 1); }

/// The point of the right flank at a skin place.
Vec3 Flank(const Species& species, Vec2 place) {
  // Rounds off the first 0.05 of the length as a quarter ellipse. At x = 0.025 snout is 0.5 and
  // rounding about 0.87; at x = 0 rounding is 0, so the body closes in a single point.
  const float snout = 1 - Saturate(place.x / 0.05f);
  const float rounding = std::sqrt(1 - snout * snout);
  const float top = species.back(place.x), bottom = species.belly(place.x);
  // Width is zero at y = 0, the belly, and at y = 1, the back, so a mirrored copy meets this half
  // along the middle plane.
  return {species.halfWidth(place.x) * rounding * Sin(place.y / 2),
          (top + bottom) / 2 - (top - bottom) / 2 * rounding * Cos(place.y / 2), kNose - species.bodyLength * place.x};
}

// Works on a copy, because Scale changes the mesh it is called on.
Mesh BothSides(const Mesh& right) { return Mesh(right).Scale({-1, 1, 1}).Add(right); }

Mesh Body(const Species& species) {
  // The rings crowd toward the nose, where the outline turns fastest.
  const auto place = [](Vec2 uv) { return Vec2(uv.x * mix(uv.x, 1.f, 0.2f), uv.y); };
  Mesh half = Loft(26, 8, [&](float u, float v) { return Flank(species, place({u, v})); });
  // Gives the texture coordinates the same crowding as the points, so a vertex's coordinates are
  // its skin place. Without this the painted gill and lips would slide along the body.
  half.Edit([&](Vertex& vertex) { vertex.uv = place(vertex.uv); });
  // The flank starts at 0.26, just above the patches. Smooth comes last so that it sees both sides
  // of the seam.
  return BothSides(half.MapTo({0.002f, 0.26f}, {0.998f, 0.998f})).Smooth();
}

Mesh StandingFin(const Species& species, const RidgeFin& fin) {
  // A positive height stands the fin on the back, a negative one hangs it from the belly. The root
  // is flattened onto the middle plane and drawn in to 0.92 of its height, so it starts inside the
  // body.
  const float side = fin.height(0.5f) > 0 ? 1 : 0;
  const auto root = [&](float t) { return Flank(species, {mix(fin.from, fin.to, t), side}) * Vec3(0, 0.92f, 1); };
  const auto edge = [&](float t) {
    const float height = fin.height(t) * (1 + 0.05f * Cos(8 * t));
    // Leans back in proportion to height; the absolute value makes belly fins lean back as well.
    return root(t) + Vec3(0, height, -std::abs(height) * fin.rake);
  };
  return MapToPatch(Fin(root, edge, 16), kRidgeFinPatch);
}

Mesh Tail(const Species& species) {
  const float start = kNose - species.bodyLength + 0.02f;
  // Keeps the end of the fish at z = -0.5 for either sign of the fork. A positive fork cuts in the
  // middle and the tips reach the end. A fork of -0.25 stretches the middle by 1.25, so the length
  // is divided by 1.25 first.
  const float length = (start + kNose) / std::max(1.f, 1 - species.tailFork);
  const auto root = [&](float t) { return Vec3(0, mix(species.belly(1), species.back(1), t), start); };
  const auto edge = [&](float t) {
    const float notch = species.tailFork > 0 ? Bump(0.5f, 0.5f, t) : Sin(t / 2);
    return Vec3(0, -species.tailHalfHeight * Cos(t / 2), start - length * (1 - species.tailFork * notch));
  };
  return MapToPatch(Fin(root, edge, 12, 3), kFinPatch);
}

/// A fan that trails from a point of the right flank.
Mesh PairedFin(Vec3 at, float length, Vec3 degrees) {
  const auto root = [&](float t) { return kUp * length * 0.22f * (t - 0.5f); };
  const auto edge = [&](float t) {
    const Vec2 ray = Polar(mix(-0.08f, 0.06f, t), length * Spline<float>{0.6f, 0.85f, 1, 0.92f}(t));
    return Vec3(0, ray.y, -ray.x);
  };
  // Turned while its root is still at the origin and moved afterwards, so the angles swing the fin
  // about its attachment.
  return MapToPatch(Fin(root, edge, 6, 1), kFinPatch).Turn(degrees).Move(at);
}

Mesh Eye(const Species& species) {
  const Vec3 at = Flank(species, species.eye);
  // The cross product of a small step toward the tail and one toward the back points out of the
  // right flank. Swapping the two would face the eye inward.
  const Vec3 normal = glm::normalize(
      glm::cross(Flank(species, species.eye + Vec2(0.01f, 0)) - at, Flank(species, species.eye + Vec2(0, 0.01f)) - at));
  // Projects the picture straight onto the front of the ball. This has to happen while it is still
  // a unit sphere facing +z, before it is flattened and turned.
  Mesh eye = Sphere(1, 12).Edit([](Vertex& vertex) { vertex.uv = Vec2(vertex.position) / 2.f + 0.5f; });
  const Vec3 facing = glm::degrees(Vec3(-std::asin(normal.y), std::atan2(normal.x, normal.z), 0));
  return MapToPatch(eye, kEyePatch).Scale(Vec3(1, 1, 0.45f) * species.eyeRadius).Turn(facing).Move(at);
}

Mesh Barbel(const Species& species) {
  const Spline<Vec3> whisker{{-0.004f, 0, 0}, {0.022f, -0.008f, -0.004f}, {0.034f, -0.036f, -0.022f}};
  return MapToPatch(Tube(whisker, {0.004f, 0.001f}, 5, 4), kFinPatch).Move(Flank(species, {0.03f, 0.4f}));
}

Mesh Skin(const Species& species, const Model& model) {
  Mesh mesh = Body(species).Add(Tail(species)).Add(BothSides(Eye(species)));
  for (const RidgeFin& fin : species.fins) mesh.Add(StandingFin(species, fin));
  mesh.Add(BothSides(PairedFin(Flank(species, {0.42f, 0.13f}), species.pairedFinLength * 0.8f, {-38, -20, 0})));
  if (species.barbels) mesh.Add(BothSides(Barbel(species)));

  // Positions run along -z, so they grow toward the tail. Head sits at -0.265 and the first spine
  // bone at -0.135, which puts their shared joint, at -0.2, halfway; the later joints fall midway
  // in the same manner.
  std::vector<BoneStop> stops{{-kNeck - kSpineStep / 2, model.Bone("Head")}};
  for (int i = 0; i < kSpineBones; ++i) stops.push_back({stops.back().at + kSpineStep, model.Bone(SpineBone(i))});
  mesh.BindAlong(-kForward, stops);

  // Added after BindAlong, so the pectoral fins follow their own bones instead of the spine. The
  // right one goes in first because Scale then mirrors the same mesh for the left.
  Mesh pectoral = PairedFin(Flank(species, kShoulder), species.pairedFinLength, {-18, -35, 0});
  mesh.Add(pectoral.Bind(model.Bone("FinR")));
  return mesh.Add(pectoral.Scale({-1, 1, 1}).Bind(model.Bone("FinL")));
}

/// A wave that runs down the spine, over a steady curl. `phase` is in beats, the others in degrees a bone.
void Undulate(NodeTree& pose, float phase, float sweep, float curl = 0) {
  pose.Turn("Head", {0, curl - 0.3f * sweep * Sin(phase), 0});
  for (int i = 0; i < kSpineBones; ++i) {
    const float along = Fraction(i, kSpineBones - 1);
    // The swing grows from 0.35 to 1.3 of the sweep toward the tail, whose bone lags half a beat
    // behind the first.
    pose.Turn(SpineBone(i), {0, sweep * mix(0.35f, 1.3f, along) * Sin(phase - 0.5f * along) - curl, 0});
  }
  const float paddle = 14 * Sin(phase);
  pose.Turn("FinL", {0, paddle, 0});
  pose.Turn("FinR", {0, -paddle, 0});
}

/// Thrashes about the mouth, so that a hooked fish stays on its line.
void Thrash(NodeTree& pose, float phase, float sweep, float curl) {
  const auto mouth = [&] { return Vec3(pose.ToModel(pose.IndexOf("Mouth"))[3]); };
  const Vec3 held = mouth();
  Undulate(pose, phase, sweep, curl);
  // Moves Root by however far the bending carried the mouth. This relies on Root being the top
  // bone, so that its shift moves the mouth by the same amount.
  pose["Root"].position += held - mouth();
}

void Leap(NodeTree& pose, float t) {
  Undulate(pose, 4 * t, 14, 8 * Sin(2 * t));
  // Height starts at -0.7, peaks at 0.9 when t = 0.5 and returns to -0.7, while z runs from -1 to
  // 1.
  pose["Root"].position = {0, -0.7f + 6.4f * t * (1 - t), 2 * t - 1};
  pose.Turn("Root", {mix(-70.f, 70.f, Ramp(0, 1, t)), 0, 25 * Sin(t)});
}

// The moving clips pass whole numbers of beats, so the wave ends where it began.
void AddFishClips(Model& fish) {
  fish.AddClip("Idle", 2.4f, [](NodeTree& pose, float t) { Thrash(pose, t, 5, 0); });
  fish.AddClip("Static", 0.1f, [](NodeTree&, float) {});
  fish.AddClip("Swim", 1, [](NodeTree& pose, float t) { Undulate(pose, t, 11); });
  fish.AddClip("Swim_Fast", 0.4f, [](NodeTree& pose, float t) { Undulate(pose, t, 15); });
  fish.AddClip("Back", 1.2f, [](NodeTree& pose, float t) { Undulate(pose, -t, 8); });
  fish.AddClip("Fly", 0.8f, [](NodeTree& pose, float t) { Thrash(pose, 2 * t, 12, 9 * Sin(t)); });
  fish.AddClip("Fly2", 1, [](NodeTree& pose, float t) { Thrash(pose, 3 * t, 10, 17 * Sin(t)); });
  fish.AddClip("Swing", 1.2f,
               [](NodeTree& pose, float t) { Thrash(pose, 4 * t, 14 * Sin(t / 2), 18 * Sin(3 * t) * Sin(t / 2)); });
  fish.AddClip("Jump", 1.2f, Leap);
  fish.AddClip("Spring", 0.6f, [](NodeTree& pose, float t) { Undulate(pose, 2 * t, 19, 12 * Bump(0.2f, 0.2f, t)); });
  fish.AddClip("Attack", 0.6f, [](NodeTree& pose, float t) {
    Undulate(pose, 2 * t, 13);
    pose["Root"].position.z = Spline<float>{0, -0.05f, 0.14f, 0.05f, 0}(t);
  });
  for (const float side : {-1, 1}) {
    // The turns ease their curl in and out through Sin(t / 2), while the swims below hold a steady
    // one. Both lambdas refer to `side`, which lives for one pass of the loop, so they must not be
    // called later.
    fish.AddClip(side < 0 ? "TurnLeft" : "TurnRight", 0.5f,
                 [&](NodeTree& pose, float t) { Undulate(pose, t, 6, side * 20 * Sin(t / 2)); });
    fish.AddClip(side < 0 ? "SwimLeft" : "SwimRight", 1,
                 [&](NodeTree& pose, float t) { Undulate(pose, t, 9, side * 9); });
  }
}

Model Fish(const Species& species) {
  constexpr Vec3 kJoint = kForward * kNeck;
  Model fish;
  fish.AddBone("Root", {}, {});
  fish.AddBone("Head", "Root", kJoint);
  fish.AddBone(SpineBone(0), "Root", kJoint);
  for (int i = 1; i < kSpineBones; ++i) fish.AddBone(SpineBone(i), SpineBone(i - 1), -kForward * kSpineStep);
  // Flank gives points in model space, while bones and nodes take offsets from their parent, so
  // the head's joint is subtracted.
  const Vec3 shoulder = Flank(species, kShoulder) - kJoint;
  fish.AddBone("FinL", "Head", shoulder * Vec3(-1, 1, 1));
  fish.AddBone("FinR", "Head", shoulder);

  // A hook's shank is its +y, so the hook points turn that out of the mouth.
  const Vec3 mouth = Flank(species, {0, 0.5f}) - kJoint;
  fish.nodes.Add("HookUpper", "Head", mouth + Vec3(0, 0.012f, -0.015f), {90, 0, 0});
  fish.nodes.Add("HookLower", "Head", mouth + Vec3(0, -0.012f, -0.015f), {90, 0, 0});
  fish.nodes.Add("Mouth", "Head", mouth, {90, 0, 0});
  fish.nodes.Add("FxBody", "Root");
  fish.nodes.Add("FxTail", SpineBone(kSpineBones - 1), -kForward * kSpineStep);
  // Skin looks up bones by name, so the skeleton must be complete by now.
  fish.AddSkinnedMesh("Body", {Skin(species, fish)});
  AddFishClips(fish);
  return fish;
}

/// Light in the middle of each scale and dark along its trailing edge.
float ScaleShading(Vec2 place) {
  Vec2 cell = place * Vec2(34, 17);
  // Shifts every other row by half a cell, so the scales overlap like bricks.
  cell.x += 0.5f * glm::mod(std::floor(cell.y), 2.f);
  const float reach = glm::length(glm::fract(cell) - Vec2(0.15f, 0.5f));
  return 1.03f - 0.14f * Bump(0.66f, 0.2f, reach);
}

Color FlankColor(const Species& species, Vec2 place) {
  // The gill's edge bulges from x = 0.17 at belly and back to 0.26 halfway up. Scales show only
  // behind it.
  const float gill = 0.17f + 0.09f * Sin(place.y / 2);
  float light = mix(1.f, ScaleShading(place), Ramp(gill, gill + 0.02f, place.x));
  light *= 1 - 0.4f * Bump(gill, 0.01f, place.x) * Bump(0.45f, 0.45f, place.y);
  light *= 1 - 0.75f * Bump(0.47f - place.x * 1.2f, 0.035f, place.y) * Ramp(0.075f, 0.055f, place.x);  // The lips.
  return Brighten(species.pattern(place), light);
}

Picture FinPatch(const Spline<Color>& color) {
  return Picture(kPatchSize, kPatchSize).Shade([&](Vec2 uv) {
    return Brighten(color(uv.y), 1 - 0.22f * Ramp(0.3f, 1, Cos(8 * uv.x)));
  });
}

Picture SkinPicture(const Species& species) {
  constexpr Color kPupil = Rgb(0x0b0c12);
  Picture flank(kSkinSize, kSkinSize - kPatchSize), eye(kPatchSize, kPatchSize);
  flank.Shade([&](Vec2 uv) { return FlankColor(species, uv); });
  eye.Fill(Circle(2), kPupil).Fill(Circle(0.82f) - Circle(0.52f), species.iris).Fill(Circle(0.15f, {0.2f, 0.25f}));
  // The iris colour is laid down first and stays visible in the fourth bottom square, which no
  // patch covers.
  return Picture(kSkinSize, kSkinSize)
      .Fill(Circle(2), species.iris)
      .Paste(flank, 0, kPatchSize)
      .Paste(FinPatch(species.ridgeFinColor), kRidgeFinPatch * kPatchSize, 0)
      .Paste(FinPatch(species.finColor), kFinPatch * kPatchSize, 0)
      .Paste(eye, kEyePatch * kPatchSize, 0);
}

}  // namespace

void WriteFish(const Output& out) {
  for (const Species& species : AllSpecies()) {
    out.Write(fmt::format("Avatar_Prefab/{}.bundle/model.glb", species.id), Fish(species));
    out.Write(fmt::format("Avatar_Prefab/{}.bundle/skin.png", species.id), SkinPicture(species));
  }

  Model feed;
  feed.AddMesh("Pellet", {Lump(1, Rgb(0xb5702f), 8).Scale({0.04f, 0.05f, 0.04f})});
  out.Write("Avatar_Prefab/feed.bundle/model.glb", feed);
}

}  // namespace generate
