/*
 * Builds a tiny binary glTF file in memory, loads it as a model and checks the mesh, skin and clip
 * that arrive. The scene text and the float buffer depend on each other through byte offsets, and
 * Glb joins them into one file. The second test damages the same scene text one detail at a time,
 * so an edit to the text must keep the fragments that it searches for.
 */
#include "engine/animation/model.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/library.h"
#include "engine/core/text.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Near;

// One triangle facing +z, skinned to a bone at z = 1 that turns a quarter about y in a second.
const std::string kScene = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Bone", "translation": [0, 0, 1]}],
  "meshes": [{"name": "Body", "primitives": [{"attributes":
      {"POSITION": 0, "TEXCOORD_0": 1, "COLOR_0": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
  "skins": [{"joints": [1], "inverseBindMatrices": 4}],
  "animations": [{"name": "Turn", "samplers": [{"input": 5, "output": 6}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "buffers": [{"byteLength": 224}], "bufferViews": [{"buffer": 0, "byteLength": 224}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "componentType": 5126, "type": "VEC2", "count": 3, "byteOffset": 36},
                {"bufferView": 0, "componentType": 5121, "type": "VEC4", "count": 3, "byteOffset": 60},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 72},
                {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1, "byteOffset": 120},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 184},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 192}]})";

// clang-format off
constexpr float kBuffer[] = {
    0, 0, 1,  1, 0, 1,  0, 1, 1,
    0, 0.25,  1, 0,  0, 1,
    0, 0, 0,
    1, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, -1, 1,
    0, 1,
    0, 0, 0, 1,  0, 0.70710678f, 0, 0.70710678f};
// clang-format on

std::string Glb(std::string json) {
  // Copies the number's bytes as they lie in memory. glTF wants them little-endian, so this relies
  // on a little-endian host.
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // Chunks must be a multiple of 4 bytes long, and JSON is padded with spaces: 1001 bytes would
  // become 1004. The float buffer's 224 bytes need no padding.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length 4 keeps the zero byte of the chunk type, at which a plain C string would
  // end.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof kBuffer) + std::string("BIN\0", 4) +
                             std::string(reinterpret_cast<const char*>(kBuffer), sizeof kBuffer);
  // The total length counts the 12 bytes of the file header itself.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

using ModelTest = testing_support::WorldTest;

TEST_F(ModelTest, ArrivesMirroredAndItsSkinFollowsItsClip) {
  const auto model = OpenFiles({{"a/model.glb", Glb(kScene)}})->Load<Model>("model");
  ASSERT_TRUE(model);
  Node& node = Instantiate(*model);
  const auto skin = node.GetComponentInChildren<SkinnedMeshRenderer>();
  // A part of a model is a resource with an address of its own, the file's path followed by # and
  // the part's name.
  EXPECT_EQ(skin->mesh, State<Library>().Resolve("a/model.glb#Body", *kTypeOf<Mesh>));
  EXPECT_EQ(skin->bones.at(0), node.transform().Find("Bone"));

  const MeshData& mesh = skin->mesh->data();
  // glTF is right-handed, so z is negated on loading, and the winding must be reversed with it or
  // the triangle would face the other way. The file has no normals; the one expected here follows
  // from the mirrored triangle.
  EXPECT_THAT(mesh.indices, ElementsAre(0, 2, 1));
  EXPECT_THAT(mesh.normals.at(0), Near({0, 0, -1}));
  // The v coordinate is flipped: 0.25 in the file becomes 1 - 0.25 = 0.75.
  EXPECT_EQ(mesh.uv[0].at(0), (Vector2{0, 0.75}));
  // COLOR_0 reads the position accessor, so vertex 1 at (1, 0, 1) is also magenta.
  EXPECT_EQ(mesh.colors.at(1), (Color32{255, 0, 255, 255}));
  EXPECT_THAT(skin->Posed().data().positions.at(1), Near({1, 0, -1}));

  auto& player = node.AddComponent<ClipPlayer>();
  player.clip = std::static_pointer_cast<AnimationClip>(model->Part("Turn", *kTypeOf<AnimationClip>));
  player.Play();
  StepSeconds(1.1);
  // The clip has ended and holds its quarter turn. Vertex 1 lies one unit along x from the bone at
  // z = -1 and swings to z = 0; a rotation that was not mirrored would take it to z = -2.
  EXPECT_THAT(skin->Posed().data().positions.at(1), Near({0, 0, 0}));
}

TEST_F(ModelTest, ACorruptModelIsOneErrorLine) {
  // Each pair replaces one sound fragment by a broken one. Three rotations need 192 + 48 = 240 of
  // the 224 bytes. The huge count times 12 bytes wraps to 0 in 64 bits, so a check on the product
  // alone would pass it. Offset 11 reads the last byte of a float 1 as joint 63 of a one-joint
  // skin. Another makes Bone its own child.
  const std::pair<const char*, const char*> damage[] = {
      {R"("count": 2, "byteOffset": 192)", R"("count": 3, "byteOffset": 192)"},
      {R"("VEC3", "count": 3)", R"("VEC3", "count": 4611686018427387904)"},
      {R"("byteOffset": 60)", R"("byteOffset": 11)"},
      {R"("joints": [1])", R"("joints": [7])"},
      {R"("name": "Bone")", R"("name": "Bone", "children": [1])"},
      {R"("POSITION": 0)", R"("POSITION": 70)"},
      {R"("output": 6)", R"("output": 0)"},
      {R"([{"byteLength": 224}])", R"([{"byteLength": 224, "uri": "/dev/zero"}])"},
  };
  // Besides the damaged scenes there are an empty file, plain text and a file cut off inside its
  // JSON chunk.
  std::vector<std::string> files = {"", "no model, just some text", Glb(kScene).substr(0, 500)};
  for (const auto& [sound, broken] : damage) files.push_back(Glb(ReplaceAll(kScene, sound, broken)));
  for (const std::string& bytes : files) {
    EXPECT_FALSE(Bundle::FromFiles({{"bad.glb", bytes}})->Load<Model>("bad")) << bytes;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.glb")));
  }
}

}  // namespace
}  // namespace engine
