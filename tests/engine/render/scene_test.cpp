/*
 * Checks what a rendered scene shows: drawing order, culling, cameras, skinning, lighting, sky,
 * lines, particles and projectors. Each test places a few plain shapes so that the expected colour
 * at a point can be worked out by hand, steps, and compares. Many then change one setting and step
 * again, so the later checks depend on the state left by the earlier ones.
 */
#include <limits>

#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "picture_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Near;
using Scene = PictureTest;

TEST_F(Scene, NearHidesFarAndBlendedThingsGoFromFarToNear) {
  // The nearest veil is added first, so the order of adding cannot give the right blend by luck.
  AddShape(Paint({0, 0, 1, 0.5f}, "Unlit/Transparent"), {2, 2, -2});
  auto& farVeil = AddShape(Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {2, 2, -1});
  AddShape(Paint(Color::Yellow()), {-2, 2, -1});
  AddShape(Paint(Color::Red()), {0, 2, 0}, 6);
  Step();
  EXPECT_THAT(At(-2, 2), Looks(Color::Yellow()));
  // Red under the green veil is (0.5, 0.5, 0), and under the blue one (0.25, 0.25, 0.5).
  EXPECT_THAT(At(2, 2), Looks(Color{0.25f, 0.25f, 0.5f}));
  EXPECT_THAT(At(0, -3), Looks(Color::Black()));

  // A higher sorting order outranks distance, so green now goes last: (0.5, 0, 0.5) becomes (0.25,
  // 0.5, 0.25).
  farVeil.sortingOrder = 1;
  Step();
  EXPECT_THAT(At(2, 2), Looks(Color{0.25f, 0.5f, 0.25f}));
}

TEST_F(Scene, BackFacesAndWhatIsOutOfViewAreNotDrawn) {
  AddShape(Paint(Color::Red()), {-2, 0, 0}).transform().SetEulerAngles({0, 180, 0});
  // A negative scale reverses the winding, and the renderer has to allow for it, or this front
  // would be culled as a back.
  AddShape(Paint(Color::Green()), {2, 0, 0}).transform().SetLocalScale({-2, 2, 2});
  AddShape(Paint(Color::Blue()), {9, 0, 0});
  Step();
  EXPECT_THAT(At(-2, 0), Looks(Color::Black()));
  EXPECT_THAT(At(2, 0), Looks(Color::Green()));
  // The turned quad is still submitted, and its faces are dropped only while drawing. The blue
  // one, from x 8 to 10, lies beyond the view's edge at 4 and is never submitted.
  EXPECT_EQ(State<Graphics>().drawCalls, 2);

  State<Graphics>().invertCulling = true;
  Step();
  EXPECT_THAT(At(-2, 0), Looks(Color::Red()));
  EXPECT_THAT(At(2, 0), Looks(Color::Black()));
}

TEST_F(Scene, CamerasGoInOrderOfDepthThenOfListingWithDepthsThatAreNoNumberLast) {
  // Only enabled cameras are listed, so the fixture's own drops out of the counts below.
  camera->SetEnabled(false);
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Comparisons with NaN are false, so a plain less-than cannot sort these. -0 and 0 are equal and
  // keep the order in which they were made: places 5, then 9.
  const float depths[] = {2, kNaN, 1, 2, -kInfinity, -0.f, kInfinity, 1, kNaN, 0};
  std::vector<const Camera*> made;
  for (const float depth : depths) {
    Camera& added = AddCamera();
    added.depth = depth;
    made.push_back(&added);
  }
  std::vector<const Camera*> listed;
  for (const Ref<Camera>& each : Camera::All()) listed.push_back(each.get());
  const std::vector<int> order = {4, 5, 9, 2, 7, 0, 3, 6, 1, 8};
  ASSERT_EQ(listed.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(listed[i], made[order[i]]) << "place " << i;

  // Each camera used to be placed by looking through those placed before it: with as many of equal depth, minutes.
  constexpr int kMany = 200'000;
  std::vector<const Camera*> many;
  for (int i = 0; i < kMany; ++i) many.push_back(&AddCamera());
  // Asking again must give the same list at the same speed, including when it is already in order.
  for (int round = 0; round < 4; ++round) {
    const std::vector<Ref<Camera>> all = Camera::All();
    ASSERT_EQ(all.size(), many.size() + order.size());
    // The depths of the many are 0, after the first three above and before the rest, in the order they were made.
    for (int i = 0; i < kMany; ++i) ASSERT_EQ(all[3 + i].get(), many[i]) << "round " << round << ", camera " << i;
  }
}

TEST_F(Scene, CamerasStackByDepthAndSeeTheirOwnLayers) {
  AddShape(Paint(Color::Red()), {0, 0, -5}, 6);
  AddShape(Paint(Color::Green())).node().SetLayer(5);
  camera->depth = 1;
  // Clearing only depth keeps the lower camera's colours. The red quad at z -5 is nearer than the
  // green one at 0, so its old depth would hide the green.
  camera->clearMode = ClearMode::Depth;
  camera->cullingMask = {LayerBit(5)};
  Camera& below = AddCamera();
  Step();
  EXPECT_THAT(At(0, 0), Looks(Color::Green()));
  EXPECT_THAT(At(2, 2), Looks(Color::Red()));

  // No remaining camera clears colour, so the screen itself must be cleared each frame.
  below.SetEnabled(false);
  Step();
  EXPECT_THAT(At(2, 2), Looks(Color::Black())) << "the last frame must not show through";
}

TEST_F(Scene, ScreenPointsAndRaysAgreeWithThePicture) {
  camera->transform().SetEulerAngles({10, 12, 0});
  // The picture fills pixels 16 to 64 across and 0 to 48 up, so the conversions must allow for
  // both offset and size.
  camera->rect = {0.25f, 0, 0.75f, 0.75f};
  const Vector3 point{1, -1, 2};
  AddShape(Paint(Color::Red()), point, 0.7f, "Sphere");
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    Step();
    EXPECT_THAT(At(point.x, point.y, point.z), Looks(Color::Red()));
    const Vector3 screen = camera->WorldToScreenPoint(point);
    // Depth is measured along the camera's forward axis, not as the straight distance to the
    // point.
    EXPECT_NEAR(screen.z, camera->transform().InverseTransformPoint(point).z, 1e-3f);
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), Near(point, 1e-3f));
    const Ray ray = camera->ScreenPointToRay(screen.xy());
    // The ray must pass through the point, so going the distance from its origin ends there.
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), Near(point, 1e-3f));
  }
}

TEST_F(Scene, ASkinnedMeshFollowsItsBoneIntoViewAndAMissingBoneStaysAtTheNode) {
  MeshData data = Mesh::Shape("Quad")->data();
  data.bindPoses = {Matrix4::Identity(), Matrix4::Identity()};
  // Each of the quad's four corners hangs wholly on bone 1. Bone 0 is null and moves nothing.
  data.skin.assign(4, {{1}, {1}});
  Node& bone = Node::Create();
  auto& skin = Node::Create().AddComponent<SkinnedMeshRenderer>();
  skin.mesh = std::make_shared<Mesh>(data);
  skin.bones = {nullptr, bone.transform()};
  skin.SetSharedMaterial(Paint(Color::Red()));

  bone.transform().SetPosition({50, 0, 0});
  Step();
  // The node is still in view at the origin, so culling must go by where the bone carries the
  // mesh.
  EXPECT_EQ(State<Graphics>().drawCalls, 0);
  bone.transform().SetPosition({2, 3, 0});
  Step();
  EXPECT_THAT(At(2, 3), Looks(Color::Red()));
  EXPECT_THAT(At(0, 0), Looks(Color::Black()));
  DestroyImmediate(bone);
  Step();
  // With its bone destroyed, the mesh is drawn at the renderer's own node again.
  EXPECT_THAT(At(0, 0), Looks(Color::Red()));
}

TEST_F(Scene, AnEditedMeshIsRedrawnAndABrokenOneIsReportedOnce) {
  // The mesh is built from a copy of the data, so the edits do not touch the quad that other
  // shapes use.
  const auto mesh = AddShape(Paint(Color::Red())).mesh = std::make_shared<Mesh>(Mesh::Shape("Quad")->data());
  mesh->name = "ring";
  Step();
  // Edit also marks the mesh as changed. A shift of 1 in mesh units is 2 in the world, as the
  // shape is scaled by 2.
  for (Vector3& position : mesh->Edit().positions) position.x += 1;
  Step();
  EXPECT_THAT(At(2, 0), Looks(Color::Red()));

  // Four vertices allow indices 0 to 3, so 4 makes the mesh invalid: it is no longer drawn, and
  // three frames give one error.
  mesh->Edit().indices[0] = 4;
  Step(3);
  EXPECT_THAT(At(2, 0), Looks(Color::Black()));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ring")));
}

TEST_F(Scene, TheSunLightsAndCastsShadowsAndFogHidesTheDistance) {
  Node::Create().AddComponent<DirectionalLight>().transform().SetForward({1, 0, 1});
  auto& environment = Node::Create().AddComponent<Environment>();
  auto& wall = AddShape(Paint(Color::Gray(), "Lit"), {}, 8);
  auto& caster = AddShape(Paint(Color::Gray(), "Lit"), {-2, 0, -3}, 1.5f, "Cube");
  // Light going along (1, 0, 1) carries the shadow of the cube at (-2, 0, -3) by 3 in x and z, to
  // (1, 0) on the wall. The point (1, 3) stays lit, so the difference is the shadow's depth.
  const auto shade = [&] { return Step(), At(1, 3).r - At(1, 0).r; };
  EXPECT_GT(shade(), 0.15f);
  // The wall's gray is 0.5, and 0.707 is the cosine of the 45 degrees at which the light arrives:
  // 0.5 * 0.870 is about 0.435.
  EXPECT_NEAR(At(1, 3).r, 0.5f * (0.375f + 0.7f * 0.707f), 0.04f);
  // Each of the three flags alone must be enough to remove the shadow, so each is restored before
  // the next is tried.
  for (bool* flag : {&caster.castShadows, &wall.receiveShadows, &camera->drawsShadows}) {
    *flag = false;
    EXPECT_NEAR(shade(), 0, 0.05f);
    *flag = true;
  }

  environment.fog = true;
  environment.fogColor = Color::Blue();
  // The wall is 10 units from the camera, so it lies just where the fog becomes complete.
  environment.fogEnd = 10;
  Step();
  EXPECT_THAT(At(1, 3), Looks(Color::Blue()));
}

TEST_F(Scene, TheSkyLiesBehindEverythingAndACameraCanHaveItsOwn) {
  camera->orthographic = false;
  // Very far away but still in front: the sky must not cover what lies near the end of the view.
  AddShape(Paint(Color::Red()), {0, 0, 900}, 200);
  Node::Create().AddComponent<Environment>().sky = std::make_shared<Material>(Shader::Find("Sky/Gradient"));
  Step();
  EXPECT_THAT(At(0, 0), Looks(Color::Red()));
  EXPECT_GT(At(0, 5).b - At(0, 5).r, 0.4f);
  EXPECT_LT(At(0, -5).b - At(0, -5).r, 0.2f);

  // The camera's own sky takes precedence over that of the environment, which is still there.
  camera->node().AddComponent<SkyBox>().material = Paint(Color::Green());
  Step();
  EXPECT_THAT(At(0, 5), Looks(Color::Green()));
}

TEST_F(Scene, ABlendedShaderReadsTheDepthBehindItWhenTheCameraKeepsIt) {
  AddShape(Paint(Color::Blue()), {0, 0, 2});
  AddShape(
      Shaded("#pragma name Water\n#include \"blended\"\n#include \"scene_depth\"\n#pragma fragment\n"
             "void main() { fragColor = vec4(DepthBehind() / 4.0, 0, 0, 1); }"));
  Step();
  // Without a depth texture the distance must come out large, at least 4, so that red is full.
  EXPECT_THAT(At(0, 0), Looks(Color::Red()));
  camera->depthTextureMode = DepthTextureMode::Depth;
  Step();
  // The blue quad lies 2 units behind the surface, and 2 / 4 gives 0.5.
  EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 0}));
}

TEST_F(Scene, LinesAndTrailsRunThroughTheirPoints) {
  auto& line = Node::Create().AddComponent<LineRenderer>();
  line.SetSharedMaterial(Paint(Color::Red()));
  line.positions = {{-3, 3, 0}, {3, 3, 0}};
  // The points now follow the node, so the line appears at y 3 - 1 = 2 and not at 3.
  line.useWorldSpace = false;
  line.transform().SetPosition({0, -1, 0});
  auto& trail = Node::Create().AddComponent<TrailRenderer>();
  trail.SetSharedMaterial(Paint(Color::Green()));
  // One frame at each place lets the trail record it; the check at x -2 lies between two recorded
  // points.
  for (const float x : {-3.f, 0.f, 3.f}) {
    trail.transform().SetPosition({x, -2, 0});
    Step();
  }
  EXPECT_THAT(At(0, 2), Looks(Color::Red()));
  EXPECT_THAT(At(0, 3), Looks(Color::Black()));
  EXPECT_THAT(At(-2, -2), Looks(Color::Green()));
  // Long enough for the recorded points to expire, though the node stays.
  StepSeconds(1.2f);
  EXPECT_THAT(At(-2, -2), Looks(Color::Black()));
}

TEST_F(Scene, ParticlesFlyPauseAndLiveOutTheirLives) {
  // A turn of 90 degrees about y points the emitter along +x. After 0.5 seconds at speed 4 the
  // particles are at x 2.
  Node& node = Spawn(R"({"rotation": [0, 90, 0], "components": [{"type": "ParticleRenderer"},
    {"type": "ParticleSystem", "rate": 0, "bursts": [{"time": 0, "count": 3}], "loop": false, "duration": 0.1,
     "angle": 0, "startSpeed": 4, "startLifetime": [0.9, 1], "startColor": "#00ff00"}]})");
  node.GetComponent<Renderer>()->SetSharedMaterial(Paint(Color::White(), "Particles/Additive"));
  ParticleSystem& system = *node.GetComponent<ParticleSystem>();
  StepSeconds(0.5f);
  system.Pause();
  // A second of running time would outlast the longest life of 1, so finding all three shows that
  // the pause holds their age too.
  StepSeconds(1);
  EXPECT_EQ(system.particles().size(), 3u);
  EXPECT_THAT(At(2, 0), Looks(Color::Green()));
  EXPECT_THAT(At(0, 0), Looks(Color::Black()));

  system.Play();
  // Together with the 0.5 seconds before the pause this makes 1.1, past the longest life, so a
  // system that does not loop has finished.
  StepSeconds(0.6f);
  EXPECT_FALSE(system.isPlaying());
  system.loop = true;
  system.bursts.clear();
  system.rate = 15;
  system.Play();
  Step(21);
  // Ten particles at 15 a second take about two thirds of a second, less than the shortest life of
  // 0.9, so none has died yet.
  EXPECT_EQ(system.particles().size(), 10u);
}

TEST_F(Scene, AProjectorPaintsOnlyWhatLiesInItsBeam) {
  AddShape(Paint(Color::Red()), {-2, 0, 0}, 4);
  auto& projector = Node::Create().AddComponent<Projector>();
  projector.transform().SetPosition({0, 0, -5});
  projector.orthographic = true;
  // The beam reaches from -1 to 1, and the red quad from x -4 to 0. Only their overlap turns
  // green: at 0.5 there is light but no surface, and at -2 a surface but no light.
  projector.orthographicSize = 1;
  projector.material = Paint(Color::Green(), "Projector");
  Step();
  EXPECT_THAT(At(-0.5f, 0), Looks(Color::Green()));
  EXPECT_THAT(At(-2, 0), Looks(Color::Red()));
  EXPECT_THAT(At(0.5f, 0), Looks(Color::Black()));
}

}  // namespace
}  // namespace engine
