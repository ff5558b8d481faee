/*
 * Encodes a model as binary glTF. The Encoder's constructor builds the whole document and Bytes
 * only serialises it. Nodes are added first and in the tree's order, so a node's index in the tree
 * is also its glTF index, which the skin, parts and clips rely on. Geometry, bind matrices and
 * keyframes all pass through Store into a single buffer, mirrored as they are read.
 */
#include "kit/glb.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <sstream>
#include <stdexcept>

namespace generate {
namespace {

// glTF is right-handed: its frame is ours mirrored in z.
Vec3 Mirror(Vec3 v) { return {v.x, v.y, -v.z}; }
// A mirror in z keeps turns about z and reverses those about x and y. The result is a vec4 because
// glTF wants the order x, y, z, w.
glm::vec4 Mirror(Quat q) { return {-q.x, -q.y, q.z, q.w}; }
glm::mat4 Mirror(const glm::mat4& m) {
  // The flip is its own inverse, so applying it on both sides converts what goes into the matrix
  // as well as what comes out.
  const glm::mat4 flip = glm::scale(glm::mat4(1), {1, 1, -1});
  return flip * m * flip;
}

// These three serve both the rest pose and the keyframes, so the two can be compared and can't
// drift apart in convention.
Vec3 TranslationOf(const Node& node) { return Mirror(node.position); }
glm::vec4 RotationOf(const Node& node) { return Mirror(node.rotation); }
Vec3 ScaleOf(const Node& node) { return node.scale; }

template <int N>
std::vector<double> Doubles(glm::vec<N, float> v) {
  return {&v.x, &v.x + N};
}

template <class T, class Function>
auto Map(const std::vector<T>& items, Function function) {
  std::vector<std::invoke_result_t<Function, T>> results(items.size());
  std::ranges::transform(items, results.begin(), function);
  return results;
}

// glTF objects refer to each other by index, hence the return value.
template <class T>
int Append(std::vector<T>& items, T item) {
  items.push_back(std::move(item));
  return static_cast<int>(items.size()) - 1;
}

/// glTF's component type and shape for each type of element that we store.
template <class T>
constexpr std::pair kLayout{TINYGLTF_COMPONENT_TYPE_FLOAT, static_cast<int>(T::length())};
// The general case takes a float vector's length as its type, since TinyGLTF's VEC2 to VEC4 are 2
// to 4. Scalars have no length, and a mat4's is 4, its columns, so these need their own entries.
template <>
constexpr std::pair kLayout<float>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR};
template <>
constexpr std::pair kLayout<uint32_t>{TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR};
template <>
constexpr std::pair kLayout<glm::u16vec4>{TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4};
template <>
constexpr std::pair kLayout<glm::mat4>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4};

// Keeps a reference to the model, which must outlive it.
class Encoder {
 public:
  explicit Encoder(const Model& model) : model(model) {
    gltf.asset.generator = "tightline-generate";
    // Store writes to buffer 0, so it has to exist before anything else is added.
    gltf.buffers.emplace_back();
    gltf.defaultScene = Append(gltf.scenes, {});
    for (const Node& node : model.nodes.All()) AddNode(node);
    if (!model.bones.empty()) AddSkin();
    for (const Model::Part& part : model.parts) AddPart(part);
    for (const Model::Clip& clip : model.clips) AddClip(clip);
  }

  std::string Bytes() const {
    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, /*prettyPrint=*/false, /*writeBinary=*/true)) {
      throw std::runtime_error("cannot encode a model");
    }
    return std::move(stream).str();
  }

 private:
  /// Copies the elements into the buffer and returns their accessor.
  template <class T>
  int Store(const std::vector<T>& elements, int target = 0) {
    std::vector<unsigned char>& buffer = gltf.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // Read before the insert, as the data goes at the end. Every stored type is a multiple of 4
    // bytes long, which keeps the offsets aligned as glTF demands; a smaller type would need
    // padding.
    view.byteOffset = buffer.size();
    view.byteLength = elements.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(gltf.bufferViews, view);
    accessor.count = elements.size();
    std::tie(accessor.componentType, accessor.type) = kLayout<T>;
    return Append(gltf.accessors, accessor);
  }

  // A parent must come before its children in the tree, because the child is entered in the
  // parent's glTF node right here.
  void AddNode(const Node& node) {
    tinygltf::Node out;
    out.name = node.name;
    out.translation = Doubles(TranslationOf(node));
    out.rotation = Doubles(RotationOf(node));
    out.scale = Doubles(ScaleOf(node));
    const int index = Append(gltf.nodes, out);
    (node.parent ? gltf.nodes[*node.parent].children : gltf.scenes[0].nodes).push_back(index);
  }

  void AddSkin() {
    tinygltf::Skin& skin = gltf.skins.emplace_back();
    // Vertices name bones by their place in the model's list, so the joints must keep that order.
    skin.joints = Map(model.bones, [&](const std::string& name) { return model.nodes.IndexOf(name); });
    skin.skeleton = skin.joints.front();
    // These take a vertex from model space into its joint's space at rest, so they come from the
    // model's own nodes and not from a clip's pose.
    skin.inverseBindMatrices =
        Store(Map(skin.joints, [&](int joint) { return Mirror(glm::inverse(model.nodes.ToModel(joint))); }));
  }

  void AddPart(const Model::Part& part) {
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    mesh.primitives = Map(part.slots, [&](const Mesh& slot) { return StorePrimitive(slot, part.skinned); });
    // The part's node is found by name, so the tree must hold one called the same.
    tinygltf::Node& node = gltf.nodes[model.nodes.IndexOf(part.name)];
    node.mesh = Append(gltf.meshes, mesh);
    if (part.skinned) node.skin = 0;
  }

  tinygltf::Primitive StorePrimitive(const Mesh& mesh, bool skinned) {
    if (mesh.triangles.empty()) throw std::logic_error("a material slot has no triangles");
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const auto attribute = [&](const char* name, auto read) {
      return primitive.attributes[name] = Store(Map(mesh.vertices, read), TINYGLTF_TARGET_ARRAY_BUFFER);
    };
    SetBounds(attribute("POSITION", [](const Vertex& v) { return Mirror(v.position); }), mesh);
    attribute("NORMAL", [](const Vertex& v) { return Mirror(v.normal); });
    // glTF counts v from the top row.
    attribute("TEXCOORD_0", [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); });
    attribute("COLOR_0", [](const Vertex& v) { return glm::clamp(v.color, 0.f, 1.f); });
    if (skinned) {
      attribute("JOINTS_0", [](const Vertex& v) { return v.bones; });
      attribute("WEIGHTS_0", [](const Vertex& v) { return v.weights; });
    }

    std::vector<uint32_t> indices;
    // Mirroring alone would leave the faces pointing inward. Swapping two corners, so that 0, 1, 2
    // becomes 0, 2, 1, makes them counter-clockwise from outside, as glTF expects.
    for (const auto& [a, b, c] : mesh.triangles) indices.insert(indices.end(), {a, c, b});
    primitive.indices = Store(indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return primitive;
  }

  // glTF requires bounds for positions. They are taken after mirroring, which exchanges the low
  // and high z.
  void SetBounds(int accessor, const Mesh& mesh) {
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : mesh.vertices) {
      low = glm::min(low, Mirror(vertex.position));
      high = glm::max(high, Mirror(vertex.position));
    }
    gltf.accessors[accessor].minValues = Doubles(low);
    gltf.accessors[accessor].maxValues = Doubles(high);
  }

  void AddClip(const Model::Clip& clip) {
    gltf.animations.emplace_back().name = clip.name;
    std::vector<float> times;
    const int steps = static_cast<int>(clip.poses.size()) - 1;
    // The times run from 0 to the full length inclusive: three poses over 1.6 s fall at 0, 0.8 and
    // 1.6. A clip needs at least two poses, since the step count divides.
    for (int step = 0; step <= steps; ++step) times.push_back(clip.seconds * Fraction(step, steps));
    const int input = Store(times);
    gltf.accessors[input].minValues = {0};
    gltf.accessors[input].maxValues = {clip.seconds};

    for (int node = 0; node < std::ssize(gltf.nodes); ++node) {
      AddChannel(clip, input, node, "translation", TranslationOf);
      AddChannel(clip, input, node, "rotation", RotationOf);
      AddChannel(clip, input, node, "scale", ScaleOf);
    }
  }

  template <class T>
  void AddChannel(const Model::Clip& clip, int input, int node, const char* path, T (*read)(const Node&)) {
    // Each pose must have the model's nodes in the same order, as they are matched by index.
    const auto key = [&](const NodeTree& pose) { return read(pose.All()[node]); };
    const auto moves = [&](const Model::Clip& any) {
      return std::ranges::any_of(any.poses, [&](const NodeTree& pose) { return key(pose) != key(model.nodes); });
    };
    // Looks at all clips, not just this one. The rod's line bones get translation channels in all
    // six of its clips, while its scales, which none changes, get no channel at all.
    if (std::ranges::none_of(model.clips, moves)) return;

    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.output = Store(Map(clip.poses, key));
    tinygltf::Animation& animation = gltf.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = Append(animation.samplers, sampler);
    channel.target_node = node;
    channel.target_path = path;
  }

  const Model& model;
  tinygltf::Model gltf;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return Encoder(model).Bytes(); }

}  // namespace generate
