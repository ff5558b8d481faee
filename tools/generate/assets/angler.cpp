/*
 * Builds a person, a vest and a hat from lathed and rounded solids and writes them as three
 * models. Body parts are shaped at their standing height and then bound to bones, mostly by
 * height, so the numbers in the meshes and in Skeleton have to agree. The body and the vest each
 * take their bones from Skeleton, which gives both the same names and rest positions. The clips
 * are functions that turn those bones by name, with t running from 0 to 1 over a clip and Sin and
 * Cos counting in whole turns.
 */
#include "assets/assets.h"
#include "kit/solids.h"

namespace generate {
namespace {

constexpr Color kSkin = Rgb(0xf0bf98), kShirt = Rgb(0xc8483a), kTrousers = Rgb(0x3b5578), kBoots = Rgb(0x33452f),
                kHair = Rgb(0x53351f);

/// One half of the body: the suffix of its bones' names, and the sign of its x.
struct Side {
  std::string suffix;
  float x;
};
const std::array<Side, 2> kSides{{{"L", -1}, {"R", 1}}};

// Used both for the joints in Skeleton and for moving the limb meshes in Angler, which keeps each
// limb centred on its bones.
constexpr float kShoulderX = 0.218f, kHipX = 0.095f;

Model Skeleton() {
  Model model;
  // Offsets are relative to the parent. Adding them up gives heights of 0.92 for Hips, 1.04 for
  // Spine, 1.24 for Chest and 1.48 for Head; the arm joints come to 1.39, 1.12 and 0.88, the leg
  // joints to 0.88, 0.48 and 0.08.
  model.AddBone("Hips", {}, kUp * 0.92f);
  model.AddBone("Spine", "Hips", kUp * 0.12f);
  model.AddBone("Chest", "Spine", kUp * 0.2f);
  model.AddBone("Head", "Chest", kUp * 0.24f);
  for (const auto& [suffix, x] : kSides) {
    model.AddBone("Arm" + suffix, "Chest", {x * kShoulderX, 0.15f, 0});
    model.AddBone("Forearm" + suffix, "Arm" + suffix, kUp * -0.27f);
    model.AddBone("Hand" + suffix, "Forearm" + suffix, kUp * -0.24f);
    model.AddBone("Thigh" + suffix, "Hips", {x * kHipX, -0.04f, 0});
    model.AddBone("Shin" + suffix, "Thigh" + suffix, kUp * -0.4f);
    model.AddBone("Foot" + suffix, "Shin" + suffix, kUp * -0.4f);
  }
  return model;
}

Mesh BindToTrunk(Mesh mesh, const Model& model) {
  // The stops lie on either side of the joints, so the bend is spread around them: the Spine joint
  // at 1.04 is halfway between 0.96 and 1.12.
  return mesh.BindAlong(kUp, {{0.96f, model.Bone("Hips")}, {1.12f, model.Bone("Spine")}, {1.3f, model.Bone("Chest")}});
}

Mesh Trunk(const std::vector<Vec2>& profile, Color color) {
  // Profile points are (radius, height). Depth is cut to 0.66 of the width, so a radius of 0.2
  // ends up 0.2 to the side but 0.132 to the front.
  return Lathe(profile, 10).Scale({1, 1, 0.66f}).Paint(color);
}

Mesh Torso() {
  return Trunk({{0, 0.8f}, {0.17f, 0.84f}, {0.175f, 0.97f}}, kTrousers)
      .Add(Trunk({{0.18f, 0.96f}, {0.178f, 1}}, kHair))
      .Add(Trunk({{0.175f, 1}, {0.175f, 1.12f}, {0.2f, 1.3f}, {0.195f, 1.41f}, {0.07f, 1.47f}, {0, 1.47f}}, kShirt));
}

Mesh Head() {
  // Everything here is placed relative to the middle of the head, and the last line lifts it all
  // by 1.61. The neck then reaches down to 1.43, below the shirt's top at 1.47, which leaves no
  // gap.
  Mesh head = Sphere(0.125f, 12).Scale({0.95f, 1.1f, 1}).Paint(kSkin);
  head.Add(Bar(kUp * -0.18f, {}, 0.05f).Paint(kSkin));
  // Slightly larger than the skull but shifted up and back, so the face shows in front of the
  // hair.
  head.Add(Sphere(0.128f, 12).Move({0, 0.028f, -0.02f}).Paint(kHair));
  head.Add(Sphere(0.02f, 6).Move({0, -0.02f, 0.123f}).Paint(Brighten(kSkin, 0.93f)));
  const Spline<Vec3> smile{{-0.035f, -0.055f, 0.106f}, {0, -0.068f, 0.107f}, {0.035f, -0.055f, 0.106f}};
  head.Add(Tube(smile, {0.005f}, 4, 4).Paint(Rgb(0x9c4a3c)));
  for (const Side& side : kSides) {
    head.Add(Sphere(0.014f, 6).Move({side.x * 0.045f, 0.012f, 0.108f}).Paint(Rgb(0x1d1a20)));
    head.Add(Sphere(0.026f, 6).Scale({0.5f, 1, 0.8f}).Move({side.x * 0.12f, -0.01f, 0}).Paint(kSkin));
  }
  return head.Move(kUp * 1.61f);
}

/// Binds a hanging limb to its three bones, blending across the two joints.
Mesh BindLimb(Mesh mesh, const Model& model, const std::array<std::string, 3>& names) {
  std::vector<BoneStop> stops;
  // Goes from the lowest joint up, because the stops must rise along kUp. For an arm, the wrist at
  // 0.88 gives Hand at 0.84 and Forearm at 0.92, and the elbow at 1.12 gives Forearm at 1.08 and
  // Arm at 1.16. Between 0.92 and 1.08 both neighbours are the Forearm, so that stretch stays
  // rigid.
  for (const int i : {2, 1}) {
    const float joint = model.nodes.ToModel(model.nodes.IndexOf(names[i]))[3].y;
    stops.push_back({joint - 0.04f, model.Bone(names[i])});
    stops.push_back({joint + 0.04f, model.Bone(names[i - 1])});
  }
  return mesh.BindAlong(kUp, stops);
}

Mesh Arm() {
  return Lathe({{0, 1.06f},
                {0.055f, 1.06f},
                {0.053f, 1.12f},
                {0.056f, 1.18f},
                {0.064f, 1.38f},
                {0.04f, 1.43f},
                {0, 1.44f}},
               8)
      .Paint(kShirt)
      .Add(Lathe({{0.03f, 0.87f}, {0.035f, 0.93f}, {0.044f, 1.07f}}, 8).Paint(kSkin))
      .Add(Sphere(0.05f, 8).Scale({0.75f, 1.2f, 1}).Move(kUp * 0.83f).Paint(kSkin));
}

Mesh Leg() {
  return Lathe({{0.06f, 0.3f}, {0.067f, 0.43f}, {0.07f, 0.48f}, {0.073f, 0.53f}, {0.088f, 0.82f}, {0.06f, 0.93f}}, 8)
      .Paint(kTrousers)
      .Add(Lathe({{0.058f, 0.03f}, {0.058f, 0.13f}, {0.074f, 0.35f}, {0, 0.35f}}, 8).Paint(kBoots))
      .Add(Lathe({{0, 0}, {0.065f, 0}, {0.062f, 0.05f}, {0.03f, 0.095f}, {0, 0.1f}}, 8)
               .Scale({1, 1, 2})
               .Move(kForward * 0.05f)
               .Paint(kBoots));
}

void Stand(NodeTree& pose, float t) {
  pose.Turn("Chest", {1.5f * Sin(t), 0, 0});
  // The head's pitch cancels the chest's, which keeps the face level while it looks 9 degrees to
  // either side.
  pose.Turn("Head", {-1.5f * Sin(t), 9 * Sin(t), 0});
  for (const auto& [suffix, x] : kSides) {
    pose.Turn("Arm" + suffix, {2 * Sin(t), 0, x * 7});
    pose.Turn("Forearm" + suffix, {-14, 0, 0});
  }
}

void Walk(NodeTree& pose, float t) {
  // The cosine runs twice per cycle, once for each step. The hips are 0.05 down at t = 0.25 and
  // 0.75, when the legs are furthest apart.
  pose["Hips"].position.y += 0.025f * (Cos(2 * t) - 1);
  pose.Turn("Chest", {4, 7 * Sin(t), 0});
  for (const auto& [suffix, x] : kSides) {
    // The sign of x puts the two legs half a cycle apart. Clamping lift at zero bends a knee only
    // while that leg swings forward; the arm below takes the opposite sign to the thigh, so it
    // swings against the leg.
    const float stride = x * Sin(t), lift = std::max(0.f, x * Cos(t + 0.06f));
    pose.Turn("Thigh" + suffix, {-26 * stride - 12 * lift, 0, 0});
    pose.Turn("Shin" + suffix, {4 + 50 * lift, 0, 0});
    pose.Turn("Foot" + suffix, {8 * stride - 12 * lift, 0, 0});
    pose.Turn("Arm" + suffix, {26 * stride, 0, x * 6});
    pose.Turn("Forearm" + suffix, {-24 + 10 * stride, 0, 0});
  }
}

void Cheer(NodeTree& pose, float t) {
  // Rises over the first 0.18 of the clip and falls over the last 0.18. At both ends the pose
  // equals Stand at t = 0: arms at 7 degrees, forearms at -14.
  const float raised = Ramp(0, 0.18f, t) * Ramp(1, 0.82f, t);
  // Gives three hops, at their highest near t = 1/6, 1/2 and 5/6.
  const float hop = std::abs(Sin(1.5f * t)) * raised;
  pose["Hips"].position.y += 0.18f * hop;
  pose.Turn("Head", {-14 * raised, 0, 0});
  for (const auto& [suffix, x] : kSides) {
    pose.Turn("Arm" + suffix, {0, 0, x * (7 + 125 * raised + 18 * hop)});
    pose.Turn("Forearm" + suffix, {-14, 0, x * 35 * (raised - hop)});
    pose.Turn("Thigh" + suffix, {-18 * hop, 0, x * 6 * hop});
    pose.Turn("Shin" + suffix, {45 * hop, 0, 0});
  }
}

Model Angler() {
  Model model = Skeleton();
  // Parts are bound before they are joined. Arms and chest share the same heights, so binding the
  // merged mesh by height could not tell them apart.
  Mesh body = BindToTrunk(Torso(), model).Add(Head().Bind(model.Bone("Head")));
  for (const auto& [suffix, x] : kSides) {
    body.Add(
        BindLimb(Arm().Move(kRight * x * kShoulderX), model, {"Arm" + suffix, "Forearm" + suffix, "Hand" + suffix}));
    body.Add(BindLimb(Leg().Move(kRight * x * kHipX), model, {"Thigh" + suffix, "Shin" + suffix, "Foot" + suffix}));
    model.nodes.Add("HoldPoint" + suffix, "Hand" + suffix, kUp * -0.05f);
  }
  model.AddSkinnedMesh("Body", {body});
  model.nodes.Add("HatPoint", "Head", {0, 0.19f, -0.01f});
  model.nodes.Add("FxFeet");
  model.nodes.Add("FxChest", "Chest", {0, 0.05f, 0.14f});
  model.nodes.Add("FxOverhead", "Head", kUp * 0.5f);
  model.AddClip("Idle", 3, Stand);
  model.AddClip("Walk", 0.9f, Walk);
  model.AddClip("Win", 1.8f, Cheer);
  return model;
}

Model Vest() {
  constexpr Color kCanvas = Rgb(0xb9a56b);
  Mesh vest = Trunk(
      {{0.17f, 0.99f}, {0.198f, 0.99f}, {0.197f, 1.12f}, {0.219f, 1.3f}, {0.21f, 1.425f}, {0.09f, 1.485f}}, kCanvas);
  vest.Add(
      Tube(Spline<Vec3>{{0, 0.99f, 0.126f}, {0, 1.14f, 0.128f}, {0, 1.29f, 0.139f}, {0, 1.42f, 0.134f}}, {0.007f}, 6, 4)
          .Paint(kHair));
  for (const Side& side : kSides) {
    // Each pair is the height and depth of a pocket; the x in front of it is added in the Move
    // below.
    for (const Vec2 at : {Vec2(1.08f, 0.122f), Vec2(1.28f, 0.135f)}) {
      Mesh pocket = Box({0.09f, 0.09f, 0.035f}).Paint(Brighten(kCanvas, 0.86f));
      pocket.Add(Box({0.096f, 0.028f, 0.043f}).Move(kUp * 0.035f).Paint(Brighten(kCanvas, 0.68f)));
      vest.Add(pocket.Turn({0, side.x * 16, 0}).Move({side.x * 0.088f, at}));
    }
  }
  Model model = Skeleton();
  model.AddSkinnedMesh("Vest", {BindToTrunk(vest, model)});
  return model;
}

Model Hat() {
  Mesh hat = Lathe(
      {{0, 0}, {0.13f, -0.005f}, {0.215f, -0.03f}, {0.215f, -0.02f}, {0.135f, 0.015f}, {0.115f, 0.115f}, {0, 0.13f}},
      14);
  // Colour and flat shading go on before the band is added, so the band keeps its own.
  hat.Flat().Paint(Rgb(0xdcc78c)).Add(Lathe({{0.139f, 0.012f}, {0.131f, 0.05f}}, 14).Paint(Rgb(0x2f6b4c)));
  Model model;
  model.AddMesh("Hat", {hat});
  return model;
}

}  // namespace

void WriteAngler(const Output& out) {
  out.Write("Avatar_Prefab/angler.bundle/model.glb", Angler());
  out.Write("Avatar_Prefab/angler_vest.bundle/model.glb", Vest());
  out.Write("Avatar_Prefab/angler_hat.bundle/model.glb", Hat());
}

}  // namespace generate
