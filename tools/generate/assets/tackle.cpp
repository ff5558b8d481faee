/*
 * Models the rod with its reel, line and hooks, a float on its own, and a box with a landing net,
 * all from painted primitive solids, and writes each as a GLB. Rod parts are placed by their
 * reach, the distance from the grip's origin toward the tip. The rod gets its bones first, then
 * its meshes, which are bound to those bones or hung on them by name, and last its clips. A clip
 * maps time to a Stance, which Hold turns into bone turns and line positions.
 */
#include <fmt/core.h>

#include "assets/assets.h"
#include "kit/solids.h"

namespace generate {
namespace {

constexpr int kRodBones = 22;
constexpr int kLineBones = 25;
constexpr int kLineEnd = 22;  // The last bone that the line is drawn to; the two after it carry the hooks.
constexpr float kGripLength = 0.42f;
constexpr float kBoneLength = 0.11f;
// Bone 0 spans the grip and bone 1 starts at its end, so 20 bone lengths follow: 0.42 + 0.11 * 20
// = 2.62, which puts the last bone exactly at the tip.
constexpr float kRodLength = kGripLength + kBoneLength * (kRodBones - 2);

constexpr Color kCork = Rgb(0xc99a62), kGraphite = Rgb(0x2a2d34), kSteel = Rgb(0xcdd3da), kGold = Rgb(0xe2b23c);

std::string RodBone(int i) { return fmt::format("Rod{:02}", i); }
std::string LineBone(int i) { return fmt::format("Line{:02}", i); }

/// Lays a mesh made about +y along the rod, which runs toward -x.
Mesh AlongRod(Mesh mesh) { return mesh.Turn({0, 0, 90}); }

float BlankRadius(float reach) { return mix(0.013f, 0.0038f, reach / kRodLength); }

Mesh Sleeve(float from, float to, float radius, Color color) {
  // A bevel takes at most a quarter of the length, so the two can't cross: a 2 cm sleeve gets 5 mm
  // ones. The profile starts and ends on the axis, which closes both ends.
  const float bevel = std::min(0.012f, (to - from) / 4);
  const Mesh sleeve = Lathe(
      {{0, from}, {radius * 0.85f, from}, {radius, from + bevel}, {radius, to - bevel}, {radius * 0.85f, to}, {0, to}},
      10);
  return AlongRod(sleeve).Paint(color);
}

Mesh Handle() {
  // Each sleeve starts where the one before ends. The last reaches past 0.24, where the blank
  // begins, and is wider than it, which hides the blank's open end.
  return Sleeve(-0.36f, -0.33f, 0.023f, kGraphite)
      .Add(Sleeve(-0.33f, -0.07f, 0.021f, kCork))
      .Add(Sleeve(-0.07f, -0.05f, 0.021f, kGold))
      .Add(Sleeve(-0.05f, 0.07f, 0.018f, kGraphite))
      .Add(Sleeve(0.07f, 0.09f, 0.021f, kGold))
      .Add(Sleeve(0.09f, 0.24f, 0.02f, kCork))
      .Add(Sleeve(0.24f, 0.255f, 0.016f, kSteel));
}

Mesh Reel() {
  constexpr Vec3 kAxle(0.01f, -0.095f, 0);
  // Half a circle round the spool's axis, passing below it. It bulges 3 cm further toward the tip
  // at t = 0.5.
  const auto bail = [](float t) { return Vec3(-0.06f - 0.03f * Sin(t / 2), Polar(t / 2 + 0.25f, 0.043f)); };
  const Spline<Vec3> crank{{0.01f, 0, -0.02f}, {0.012f, -0.004f, -0.05f}, {0.04f, -0.045f, -0.056f}};
  return Sphere(0.036f)
      .Scale({1.25f, 1.05f, 0.75f})
      .Paint(kGraphite)
      .Add(Tube(Spline<Vec3>{{0.005f, 0.02f, 0}, {0.004f, 0.055f, 0}, {-0.015f, 0.085f, 0}}, {0.012f, 0.007f, 0.011f})
               .Paint(kGraphite))
      .Add(Sleeve(0.03f, 0.062f, 0.036f, Rgb(0x1f5fa8)))
      .Add(Sleeve(0.062f, 0.07f, 0.033f, kGold))
      .Add(Sleeve(0.07f, 0.098f, 0.027f, Rgb(0xe9f2d0)))
      .Add(Sleeve(0.098f, 0.106f, 0.032f, kGold))
      .Add(Sleeve(0.106f, 0.116f, 0.013f, kGraphite))
      .Add(Tube(bail, {0.002f}, 10, 4).Paint(kSteel))
      .Add(Tube(crank, {0.004f}, 5).Paint(kSteel))
      .Add(Sphere(0.012f, 8).Scale({1, 1, 1.7f}).Move(crank(1) - kForward * 0.016f).Paint(kCork))
      .Move(kAxle);
}

/// A ring for the line, hanging under the blank on two legs.
Mesh Guide(float reach) {
  // The square root shrinks the rings fastest near the grip: a quarter of the way up, the radius
  // is already halfway, at 16 mm.
  const float radius = mix(0.026f, 0.006f, std::sqrt(reach / kRodLength));
  const float drop = BlankRadius(reach) + radius * 1.9f;
  Mesh guide = AlongRod(Torus(radius, 0.002f, 10, 4)).Move({-reach, -drop, 0});
  // The legs start inside the blank, 3.5 cm nearer the grip, where the gold sleeve covers their
  // roots.
  for (const float side : {-radius, radius}) guide.Add(Bar({0.035f - reach, 0, 0}, {-reach, -drop, side}, 0.0014f, 4));
  // The steel goes on before the sleeve is added, because Paint recolours everything already in
  // the mesh.
  return guide.Paint(kSteel).Add(Sleeve(reach - 0.05f, reach - 0.005f, BlankRadius(reach) + 0.0015f, kGold));
}

Mesh Blank() {
  const auto axis = [](float t) { return Vec3(-mix(0.24f, kRodLength, t), 0, 0); };
  // The middle radius is taken at reach 1.43, halfway between the blank's ends at 0.24 and 2.62.
  return Tube(axis, {BlankRadius(0.24f), BlankRadius(kRodLength / 2 + 0.12f), BlankRadius(kRodLength)}, 44, 8)
      .Paint([](Vec3 p) { return mix(Rgb(0x17498c), Rgb(0xe8562a), Ramp(0.88f, 0.9f, -p.x / kRodLength)); });
}

/// Upright, with the waterline at y = 0 and eight marks of 2 cm above it.
Mesh Float() {
  Mesh mesh = Lathe({{0, -0.13f}, {0.008f, -0.11f}, {0.02f, -0.07f}, {0.025f, -0.04f}}).Paint(Rgb(0xf6f1e4));
  mesh.Add(Lathe({{0.025f, -0.04f}, {0.023f, -0.02f}, {0.014f, -0.005f}, {0.005f, 0}}).Paint(Rgb(0xe5352b)));
  mesh.Add(Bar({0, -0.2f, 0}, {0, -0.12f, 0}, 0.002f).Paint(kGraphite));
  constexpr std::array kMarks{Rgb(0xffe23a), Rgb(0xff4a22), Rgb(0x62e04a), Rgb(0xff4a22)};
  // Eight marks of 2 cm end at 0.16, where the ball sits.
  for (int i = 0; i < 8; ++i) mesh.Add(Bar({}, kUp * 0.02f, 0.006f).Move(kUp * (0.02f * i)).Paint(kMarks[i % 4]));
  return mesh.Add(Sphere(0.009f, 8).Move(kUp * 0.16f).Paint(kMarks[1]));
}

constexpr Vec3 kHookEye(0, 0.06f, -0.012f);

/// The origin is inside the bend, where the fish's lip sits.
Mesh Hook() {
  const Spline<Vec3> wire{kHookEye - kUp * 0.004f, {0, 0.03f, -0.012f}, {0, 0.005f, -0.011f},
                          {0, -0.004f, 0},         {0, 0.005f, 0.011f}, {0, 0.026f, 0.009f}};
  return Tube(wire, {0.0017f, 0.0017f, 0.0017f, 0.0017f, 0.0017f, 0.0002f}, 16, 5)
      .Add(Bar({0, 0.021f, 0.01f}, {0, 0.012f, 0.005f}, 0.0008f, 4))
      .Add(AlongRod(Torus(0.004f, 0.0013f, 8, 4)).Move(kHookEye))
      .Paint(kSteel);
}

/// How the rod is held and where its line goes. Angles are in degrees.
struct Stance {
  float lift = 30;  // Above level, pointing along +z.
  float yaw = 0;
  float bend = 0;            // Of the tip, downward.
  Vec3 dangle{0, -1.1f, 0};  // From the tip to the end of a line that hangs free.
  float flight = 0;          // 0 while the line hangs, 1 once its end lies out on the water.
  float belly = 0;           // How far the middle of the line rises above straight.
};

void Hold(NodeTree& pose, const Stance& stance) {
  pose.Turn(RodBone(0), {0, 90 + stance.yaw, -stance.lift});
  // Bone i takes i / 231 of the bend, since 1 + 2 + ... + 21 = 231. The curve tightens toward the
  // tip and the shares add up to the whole bend.
  constexpr float kShares = kRodBones * (kRodBones - 1) / 2;
  for (int i = 1; i < kRodBones; ++i) pose.Turn(RodBone(i), {0, 0, stance.bend * i / kShares});

  // The line's first bone undoes the tip's turn, so that the others are placed along the model's own axes.
  const glm::mat4 tip = pose.ToModel(pose.IndexOf(RodBone(kRodBones - 1)));
  // This works because the bend turns all share the z axis and so add to one angle. Shares that
  // didn't sum to 1 would tilt the whole line.
  pose[LineBone(0)].rotation = glm::inverse(Euler({0, 90 + stance.yaw, stance.bend - stance.lift}));
  constexpr Vec3 kOnWater(0, -1.8f, 10);
  // The dangle is already relative to the tip, but the place on the water is fixed in the model,
  // so the tip's position has to come off it.
  const Vec3 end = mix(stance.dangle, kOnWater - Vec3(tip[3]), stance.flight);
  for (int i = 1; i <= kLineEnd; ++i) {
    const float t = Fraction(i, kLineEnd);
    // The parabola is 0 at both ends and 1 in the middle, so a belly of 1 lifts bone 11 by a metre
    // and leaves the ends alone.
    pose[LineBone(i)].position = end * t + kUp * (stance.belly * 4 * t * (1 - t));
  }
}

Stance Resting(float t, float lift, float yaw) {
  // Whole turns bring every value back at t = 1, so the clip loops without a jump.
  return {lift + 0.8f * Sin(t), yaw, 5, {0.05f * Sin(t), -1.1f, 0.04f * Sin(2 * t)}};
}

Stance Casting(float t, const Spline<float>& lift, const Spline<float>& yaw) {
  // In turns from straight down, with nine keys an eighth of the clip apart. At t = 0.375 it is
  // -0.3, which puts the line's end 1.05 m behind the tip and 0.34 m above it, just before the
  // flight starts.
  const float swing = Spline<float>{0, 0.03f, -0.2f, -0.3f, 0, 0, 0, 0, 0}(t);
  return {.lift = lift(t),
          .yaw = yaw(t),
          .bend = Spline<float>{5, 16, 0, -55, 38, -12, 10, 4, 6}(t),
          .dangle = {0, -1.1f * Cos(swing), 1.1f * Sin(swing)},
          .flight = Ramp(0.38f, 0.9f, t),
          .belly = 1.3f * Bump(0.65f, 0.28f, t) - 0.45f * Ramp(0.75f, 1, t)};
}

/// The loaded rod springs straight and the slack line flies back.
Stance Recoiling(float t, float strength, float lineLeft) {
  // Four swings that die away: at t = 1 a factor of e^-5 is left, under one degree even for a
  // strength of 90.
  const float spring = std::exp(-5 * t) * Cos(4 * t);
  return {.lift = 30 + strength * 0.35f * Bump(0.25f, 0.6f, t),
          .bend = 5 + strength * spring,
          .dangle = {0.2f * spring, -lineLeft, 0.5f * Sin(1.5f * t) * (1 - t)},
          .flight = Ramp(0.4f * lineLeft, 0, t),
          .belly = 0.5f * lineLeft * Bump(0.25f, 0.25f, t)};
}

void AddRodClips(Model& rod) {
  const auto add = [&](const char* name, float seconds, const std::function<Stance(float)>& stance) {
    // Both functions are captured by reference, so they may be called only while AddClip runs.
    rod.AddClip(name, seconds, [&](NodeTree& pose, float t) { Hold(pose, stance(t)); });
  };
  add("Idle", 3, [](float t) { return Resting(t, 30, 0); });
  add("Idle2", 3, [](float t) { return Resting(t, 22, 14); });
  // A spline with one key is constant, so this cast never turns sideways.
  add("Cast", 1.6f, [](float t) { return Casting(t, {30, 70, 118, 85, 20, 12, 16, 16, 16}, {0}); });
  add("Cast2", 1.6f, [](float t) {
    return Casting(t, {22, 35, 50, 40, 20, 14, 16, 16, 16}, {14, 55, 100, 60, -10, -4, 0, 0, 0});
  });
  add("Failure", 1.2f, [](float t) { return Recoiling(t, 40, 1.1f); });
  add("Break", 1.2f, [](float t) { return Recoiling(t, 90, 0.4f); });
}

Model Rod() {
  Model rod;
  rod.nodes.Add("Grip");
  rod.AddBone(RodBone(0), "Grip", {});
  // Stops lie half a bone before the middle of the next joint's span: 0.365 for bone 0, 0.475 for
  // bone 1. A vertex at the joint between them, 0.42, is therefore shared equally, and the handle
  // and reel stay rigid on bone 0.
  std::vector<BoneStop> stops{{kGripLength - kBoneLength / 2, 0}};
  for (int i = 1; i < kRodBones; ++i) {
    rod.AddBone(RodBone(i), RodBone(i - 1), -kRight * (i == 1 ? kGripLength : kBoneLength));
    stops.push_back({stops.back().at + kBoneLength, i});
  }
  rod.AddBone(LineBone(0), RodBone(kRodBones - 1), {0, -0.015f, 0});
  // All of them hang from the first line bone rather than from each other, as Hold sets each
  // position from there. At rest the last is 22 * 0.05 = 1.1 m down.
  for (int i = 1; i <= kLineEnd; ++i) rod.AddBone(LineBone(i), LineBone(0), -kUp * (0.05f * i));
  // The offset puts a hook's eye at the line's end while its bone lies inside the bend.
  for (int i = kLineEnd + 1; i < kLineBones; ++i) rod.AddBone(LineBone(i), LineBone(kLineEnd), -kHookEye);

  Mesh fittings = Handle().Add(Reel());
  for (const float share : {0.24f, 0.41f, 0.56f, 0.69f, 0.81f, 0.91f, 1.f}) fittings.Add(Guide(share * kRodLength));
  rod.AddSkinnedMesh("Rod", {fittings.BindAlong(-kRight, stops), Blank().BindAlong(-kRight, stops)});
  rod.AddMesh("Float", {Float()}, LineBone(kLineEnd - 4));
  rod.AddMesh("Hook1", {Hook()}, LineBone(kLineEnd + 1));
  // The half turn below would carry the eye to the other side; moving the hook by twice the eye's
  // z brings both eyes together, with the points facing apart.
  rod.AddMesh("Hook2", {Hook()}, LineBone(kLineEnd + 2), {0, 0, 2 * kHookEye.z});
  rod.nodes.Turn("Hook2", {0, 180, 0});
  // This has to stay last: a clip's poses are copies of the node tree that the encoder reads by
  // node index, so they need every node.
  AddRodClips(rod);
  return rod;
}

Mesh TackleBox() {
  const Spline<Vec3> handle{{-0.1f, 0.27f, 0}, {-0.09f, 0.32f, 0}, {0, 0.33f, 0}, {0.09f, 0.32f, 0}, {0.1f, 0.27f, 0}};
  Mesh box = Box({0.5f, 0.19f, 0.28f}).Move(kUp * 0.095f).Paint(Rgb(0x2f7d5b));
  box.Add(Box({0.52f, 0.025f, 0.3f}).Move(kUp * 0.195f).Paint(kGraphite));
  box.Add(Box({0.5f, 0.07f, 0.28f}).Move(kUp * 0.24f).Paint(Rgb(0xe9e2cc)));
  for (const float x : {-0.15f, 0.15f}) box.Add(Box({0.045f, 0.08f, 0.315f}).Move({x, 0.195f, 0}).Paint(kGold));
  return box.Add(Tube(handle, {0.011f}, 10).Paint(kGraphite));
}

Mesh LandingNet() {
  constexpr float kHoop = 0.2f;
  Mesh net;
  for (int strand = 0; strand < 12; ++strand) {
    // Opposite quarter turns from the same twelve starts make the strands cross. Their radius
    // shrinks to 0 as they sink, so all meet at the bottom of the bag.
    for (const float twist : {-0.25f, 0.25f}) {
      const auto path = [&](float t) {
        const Vec2 round = Polar(Fraction(strand, 12) + twist * t, kHoop * Cos(t / 4));
        return Vec3(round.x, -0.28f * Sin(t / 4), round.y);
      };
      net.Add(Tube(path, {0.002f}, 6, 3).Paint(Rgb(0xdfe6d8)));
    }
  }
  net.Add(Torus(kHoop, 0.009f, 18).Paint(kSteel));
  net.Add(Bar({0, 0, -kHoop}, {0, 0, -0.9f}, 0.011f).Paint(kSteel));
  // The final move applies to the whole net and brings the end of its grip to the origin, so that
  // the net can be placed and tilted by its grip.
  return net.Add(Sleeve(0.75f, 1, 0.018f, kCork).Turn({0, -90, 0})).Move(kForward);
}

}  // namespace

void WriteTackle(const Output& out) {
  out.Write("Avatar_Prefab/rod.bundle/model.glb", Rod());

  Model bobber;
  bobber.AddMesh("Float", {Float()});
  out.Write("Avatar_Prefab/float.bundle/model.glb", bobber);

  Model box;
  box.AddMesh("Box", {TackleBox()});
  // The tilt raises the hoop by about 0.29 m, enough to keep the bag, 0.28 m deep, above the
  // ground.
  box.AddMesh("Net", {LandingNet().Turn({-17, 0, 0})}, {}, {0.48f, 0.02f, -0.6f});
  out.Write("Avatar_Prefab/box.bundle/model.glb", box);
}

}  // namespace generate
