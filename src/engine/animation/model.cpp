/*
 * Turns the bytes of a binary glTF file into a Model with a tree of nodes, renderers, meshes and
 * clips. The parser's result is kept for the whole decoding, and the readers fetch numbers from
 * its buffers through accessors. Positions, rotations, matrices and triangles are all converted
 * from the file's right-handed space as they are read, so nothing later needs to know of it. Nodes
 * are built before renderers, because skins refer to nodes by index. Meshes and clips end up in
 * one list of parts, from which they are later found by name and type.
 */
#include "engine/animation/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

#include "engine/animation/animation_clip.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

namespace gltf = tinygltf;

// Bounds the recursion of SceneReader::AddNode.
constexpr int kDeepestTree = 256;

// The file's space is right-handed. Ours is its mirror image in z.
Vector3 Mirrored(Vector3 v) { return v.WithZ(-v.z); }
// A mirror in z reverses the sense of turns about x and y, but not of those about z.
Vector4 MirroredRotation(Vector4 q) { return {-q.x, -q.y, q.z, q.w}; }

template <class Number>
Matrix4 MirroredMatrix(const Number* columns) {
  Matrix4 matrix;
  for (int i = 0; i < 16; ++i) {
    const int row = i % 4, column = i / 4;
    // Mirrors both the input and the output of the matrix, so an entry changes sign if just one of
    // its row and column is z. Entry 14, the z of the translation, is negated; entry 10, the scale
    // in z, is negated twice and stays.
    matrix(row, column) = static_cast<float>((row == 2) != (column == 2) ? -columns[i] : columns[i]);
  }
  return matrix;
}

// Numbers that are missing keep their value from `vector`, and those after the fourth are ignored.
// An empty scale with {1, 1, 1} thus stays 1 on each axis.
Vector4 ToVector(std::span<const double> numbers, Vector4 vector = {}) {
  for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

gltf::Model ParseFile(std::string_view bytes) {
  // The parser is given no way to read other files, so a buffer that is stored in a separate file
  // can't be loaded.
  gltf::FsCallbacks noFiles{};
  noFiles.FileExists = [](const std::string&, void*) { return false; };
  noFiles.ExpandFilePath = [](const std::string& path, void*) { return path; };
  noFiles.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
  // Reports success without decoding, since pictures are not used here and must not make the model
  // fail.
  const auto skipPicture = [](gltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                              void*) { return true; };
  gltf::TinyGLTF parser;
  parser.SetFsCallbacks(noFiles);
  parser.SetImageLoader(skipPicture, nullptr);

  gltf::Model file;
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw ContentError("not a glTF model: " + ReplaceAll(Trim(error), "\n", " "));
  }
  return file;
}

/// The items of an accessor, as plain numbers.
class Numbers {
 public:
  Numbers(const gltf::Model& file, int index) {
    const gltf::Accessor& accessor = At(file.accessors, index);
    if (accessor.sparse.isSparse) throw ContentError("sparse accessors are not supported");
    const gltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer).data;
    const int stride = accessor.ByteStride(view);
    if (stride <= 0) throw ContentError("an accessor has an unknown layout");
    width_ = gltf::GetNumComponentsInType(accessor.type);
    const std::size_t size = gltf::GetComponentSizeInBytes(accessor.componentType);

    // Must come before the range check, where `count - 1` would wrap around for an empty accessor.
    if (accessor.count == 0) return;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The three sizes are checked one by one first, as a huge one could wrap the sum below around
    // to a small number. The last item needs only its own bytes, not a full stride: 3 items of 12
    // bytes at a stride of 16 take 44 bytes, not 48.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
        start + (accessor.count - 1) * stride + width_ * size > buffer.size()) {
      throw ContentError("an accessor reaches beyond its buffer");
    }
    for (std::size_t item = 0; item < accessor.count; ++item) {
      for (std::size_t i = 0; i < width_; ++i)
        values_.push_back(Decode(accessor, &buffer[start + item * stride + i * size]));
    }
  }

  std::size_t size() const { return values_.size() / width_; }
  // The span points into this object and must not outlive it. The caller keeps `item` below
  // size().
  std::span<const double> operator[](std::size_t item) const { return {&values_[item * width_], width_}; }

  /// Each item as a vector, whose missing numbers are those of `fill`.
  std::vector<Vector4> Vectors(Vector4 fill = {}) const {
    std::vector<Vector4> vectors;
    for (std::size_t item = 0; item < size(); ++item) vectors.push_back(ToVector((*this)[item], fill));
    return vectors;
  }

 private:
  template <class T>
  static double As(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte of 255 becomes 1. The signed types reach one step further down than up, so
    // -128 / 127 is held at -1.
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.) : value;
  }

  static double Decode(const gltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: return As<std::int8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return As<std::uint8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return As<std::int16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return As<std::uint16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return As<std::uint32_t>(bytes, false);
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return As<float>(bytes, false);
      default: throw ContentError("an accessor has an unknown number type");
    }
  }

  std::size_t width_ = 1;
  std::vector<double> values_;
};

// An attribute that the primitive lacks gives an empty list, which AddVertices takes as absent.
std::vector<Vector4> ReadAttribute(const gltf::Model& file, const gltf::Primitive& primitive, const std::string& name,
                                   Vector4 fill = {}) {
  const auto found = primitive.attributes.find(name);
  return found == primitive.attributes.end() ? std::vector<Vector4>() : Numbers(file, found->second).Vectors(fill);
}

// Scales the weights to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. If they sum to nothing,
// the first bone gets all the weight, which is also how vertices without skin data are filled up.
BoneWeights ToBoneWeights(Vector4 joints, Vector4 weights) {
  const float total = weights.x + weights.y + weights.z + weights.w;
  BoneWeights result;
  for (int i = 0; i < 4; ++i) {
    result.bones[i] = Truncate<std::uint16_t>(joints[i]);
    result.weights[i] = total > 0 ? weights[i] / total : i == 0;
  }
  return result;
}

void AddVertices(const gltf::Model& file, const gltf::Primitive& primitive, MeshData& mesh) {
  const std::size_t first = mesh.positions.size();
  for (const Vector4 v : ReadAttribute(file, primitive, "POSITION")) mesh.positions.push_back(Mirrored(v.xyz()));

  // An array that only some primitives have is filled up for the others.
  const auto add = [&]<class T>(std::vector<T>& array, const std::string& name, const T& absent, auto convert) {
    // The fill makes a colour of three numbers opaque.
    const std::vector<Vector4> values = ReadAttribute(file, primitive, name, {0, 0, 0, 1});
    // An attribute that no primitive has had so far stays empty, and ReadMesh relies on that to
    // see that normals are missing.
    if (values.empty() && array.empty()) return;
    // If 4 vertices without normals are followed by 3 with them, this adds 4 default normals
    // before the 3 real ones. The resize at the end does the same for a later primitive that lacks
    // them.
    array.resize(first, absent);
    std::ranges::transform(values, std::back_inserter(array), convert);
    array.resize(mesh.positions.size(), absent);
  };
  add(mesh.normals, "NORMAL", Vector3::Up(), [](Vector4 v) { return Mirrored(v.xyz()); });
  // Mirroring flips the handedness that w stands for.
  add(mesh.tangents, "TANGENT", Vector4{1, 0, 0, 1}, [](Vector4 v) { return Vector4::From(Mirrored(v.xyz()), -v.w); });
  add(mesh.colors, "COLOR_0", Color32{255, 255, 255, 255}, [](Vector4 v) {
    return Color32::From({v.x, v.y, v.z, v.w});
  });
  for (std::size_t i = 0; i < mesh.uv.size(); ++i) {
    // The file measures v from the top of the picture, so 0.25 becomes 0.75.
    add(mesh.uv[i], "TEXCOORD_" + std::to_string(i), Vector2(), [](Vector4 v) { return Vector2{v.x, 1 - v.y}; });
  }
  // The joints are converted in order, and each takes the weights at the same place through the
  // counter `vertex`.
  const std::vector<Vector4> weights = ReadAttribute(file, primitive, "WEIGHTS_0");
  std::size_t vertex = 0;
  add(mesh.skin, "JOINTS_0", ToBoneWeights({}, {}), [&](Vector4 v) { return ToBoneWeights(v, At(weights, vertex++)); });
}

void AddPrimitive(const gltf::Model& file, const gltf::Primitive& primitive, MeshData& mesh) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("only triangles are supported");
  // Indices in the file start at 0 for each primitive, but the mesh joins all their vertices.
  // After 10 earlier vertices, index 2 becomes 12.
  const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
  AddVertices(file, primitive, mesh);

  std::vector<std::uint32_t> indices;
  // Without indices, each three vertices in a row form a triangle.
  if (primitive.indices < 0) {
    indices.resize(mesh.positions.size() - firstVertex);
    std::iota(indices.begin(), indices.end(), firstVertex);
  } else {
    const Numbers numbers(file, primitive.indices);
    for (std::size_t i = 0; i < numbers.size(); ++i)
      indices.push_back(Truncate<std::uint32_t>(firstVertex + numbers[i][0]));
  }
  if (indices.size() % 3 != 0) throw ContentError("a mesh ends in the middle of a triangle");
  // The mirror turns every triangle inside out; swapping two corners turns it back.
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

  // Has to precede the insert, since the submesh begins where the indices end now.
  mesh.subMeshes.push_back(
      {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
  mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
}

// One pose for each joint, in the order of the skin's joints, which is also the order of the
// renderer's bones. Surplus matrices are ignored.
std::vector<Matrix4> ReadBindPoses(const gltf::Model& file, const gltf::Skin& skin) {
  std::vector<Matrix4> poses(skin.joints.size());
  if (skin.inverseBindMatrices < 0 || poses.empty()) return poses;
  const Numbers matrices(file, skin.inverseBindMatrices);
  if (matrices.size() < poses.size() || matrices[0].size() != 16) throw ContentError("a skin lacks bind poses");
  for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = MirroredMatrix(matrices[i].data());
  return poses;
}

std::shared_ptr<Mesh> ReadMesh(const gltf::Model& file, int index, int skin) {
  const gltf::Mesh& source = At(file.meshes, index);
  MeshData data;
  for (const gltf::Primitive& primitive : source.primitives) AddPrimitive(file, primitive, data);
  if (skin >= 0) {
    data.bindPoses = ReadBindPoses(file, At(file.skins, skin));
  } else {
    // Without a skin there are no bones for the joint data to refer to.
    data.skin.clear();
  }

  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->name = source.name;
  if (!mesh->valid()) throw ContentError("the mesh \"" + source.name + "\" has an index or a bone out of range");
  // Calculated only if no primitive brought normals. If just some did, the others keep the upward
  // default from AddVertices.
  if (mesh->data().normals.empty()) mesh->Edit().CalculateNormals();
  return mesh;
}

std::string NodeName(const gltf::Model& file, int index) {
  const std::string& name = At(file.nodes, index).name;
  return name.empty() ? "Node" + std::to_string(index) : name;
}

void ReadPose(const gltf::Node& source, Transform& pose) {
  if (source.matrix.size() == 16) {
    const Matrix4 matrix = MirroredMatrix(source.matrix.data());
    const auto& [right, up, forward, position] = matrix.columns;
    pose.SetLocalPosition(position.xyz());
    pose.SetLocalRotation(Quaternion::LookRotation(forward.xyz(), up.xyz()));
    // A rotation can't hold a reflection, so a negative determinant goes into the x scale. A
    // matrix that flips only y becomes a half turn about z with an x scale of -1, which has the
    // same effect.
    pose.SetLocalScale({right.magnitude() * Sign(matrix.determinant()), up.magnitude(), forward.magnitude()});
    return;
  }
  const Vector4 q = MirroredRotation(ToVector(source.rotation, {0, 0, 0, 1}));
  pose.SetLocalPosition(Mirrored(ToVector(source.translation).xyz()));
  pose.SetLocalRotation({q.x, q.y, q.z, q.w});
  // A scale along the axes is the same in both spaces and needs no mirroring.
  pose.SetLocalScale(ToVector(source.scale, {1, 1, 1}).xyz());
}

Track ReadTrack(const gltf::Model& file, const gltf::AnimationSampler& sampler, int node, PoseProperty property) {
  Track track{NodeName(file, node), property, sampler.interpolation == "STEP"};
  for (const Vector4 time : Numbers(file, sampler.input).Vectors()) track.times.push_back(time.x);

  // A spline has a tangent on either side of each value. Its keys are joined by straight lines here.
  const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  const std::vector<Vector4> values = Numbers(file, sampler.output).Vectors();
  // For a spline, each key has three entries with its value in the middle, so this reads 1, 4, 7
  // and so on. Otherwise it starts at 0 and reads them all.
  for (std::size_t i = stride / 2; i < values.size(); i += stride) {
    Vector4 value = values[i];
    if (property == PoseProperty::Position) value = Vector4::From(Mirrored(value.xyz()));
    if (property == PoseProperty::Rotation) value = MirroredRotation(value);
    track.values.push_back(value);
  }
  return track;
}

std::shared_ptr<AnimationClip> ReadClip(const gltf::Model& file, const gltf::Animation& source) {
  static constexpr std::pair<std::string_view, PoseProperty> kProperties[] = {
      {"translation", PoseProperty::Position}, {"rotation", PoseProperty::Rotation}, {"scale", PoseProperty::Scale}};

  auto clip = std::make_shared<AnimationClip>();
  clip->name = source.name;
  for (const gltf::AnimationChannel& channel : source.channels) {
    for (const auto& [path, property] : kProperties) {
      // Channels with another path, such as the weights of morph targets, match no property and
      // are left out.
      if (channel.target_path != path) continue;
      clip->AddTrack(ReadTrack(file, At(source.samplers, channel.sampler), channel.target_node, property));
    }
  }
  return clip;
}

/// Builds the nodes of a file's scene, and the meshes that they show.
class SceneReader {
 public:
  SceneReader(const gltf::Model& file, std::vector<std::shared_ptr<Resource>>& parts)
      : file_(file), parts_(parts), nodes_(file.nodes.size()) {}

  // The renderers wait for a second pass, because a skin may name joints that come later in the
  // tree. Nodes outside the chosen scene have no entry in `nodes_` and are passed over.
  void ReadInto(Node& root) {
    if (file_.scenes.empty()) return;
    // The default scene is -1 when the file names none, and the first is used then.
    for (const int top : At(file_.scenes, std::max(file_.defaultScene, 0)).nodes) AddNode(root, top, 1);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i] && file_.nodes[i].mesh >= 0) AddRenderer(nodes_[i]->node(), file_.nodes[i]);
    }
  }

 private:
  void AddNode(Node& parent, int index, int depth) {
    // An entry that is already set means that the node has two parents or is its own ancestor.
    // Looking it up with At also checks the index for the plain accesses below, as both lists have
    // the same size.
    if (At(nodes_, index) || depth > kDeepestTree) throw ContentError("its nodes are no tree, or too deep a one");
    Node& node = Template::AddNode(parent, NodeName(file_, index));
    nodes_[index] = node.transform();
    ReadPose(file_.nodes[index], node.transform());
    for (const int child : file_.nodes[index].children) AddNode(node, child, depth + 1);
  }

  void AddRenderer(Node& node, const gltf::Node& source) {
    // Nodes with the same mesh and skin share one Mesh, which is read and added to the parts the
    // first time only.
    std::shared_ptr<Mesh>& mesh = meshes_[{source.mesh, source.skin}];
    if (!mesh) parts_.push_back(mesh = ReadMesh(file_, source.mesh, source.skin));
    if (source.skin < 0) {
      node.AddComponent<MeshRenderer>().mesh = mesh;
      return;
    }
    // Needs no check of its own, since ReadMesh has already looked up this skin for the same key.
    const gltf::Skin& skin = file_.skins[source.skin];
    auto& renderer = node.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    for (const int joint : skin.joints) renderer.bones.push_back(At(nodes_, joint));
    // Without a named skeleton, the first joint serves as the root.
    renderer.rootBone = skin.skeleton >= 0 ? At(nodes_, skin.skeleton) : At(renderer.bones, 0);
  }

  const gltf::Model& file_;
  std::vector<std::shared_ptr<Resource>>& parts_;
  std::vector<Ref<Transform>> nodes_;
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes_;  ///< By mesh and skin, since ours hold the bind poses.
};

}  // namespace

std::shared_ptr<Model> Model::Decode(std::string name, std::string_view bytes) {
  const gltf::Model file = ParseFile(bytes);
  auto model = std::make_shared<Model>(std::move(name));
  try {
    SceneReader(file, model->parts_).ReadInto(model->root());
    for (const gltf::Animation& animation : file.animations) model->parts_.push_back(ReadClip(file, animation));
  } catch (const RangeError& error) {
    throw ContentError(std::string("it refers to something that it lacks: ") + error.what());
  }
  return model;
}

// An empty name finds the first part of the wanted type. Meshes come before clips, and clips keep
// the order of the file.
std::shared_ptr<Resource> Model::Part(std::string_view part, const TypeInfo& wanted) {
  const auto found = std::ranges::find_if(parts_, [&](const std::shared_ptr<Resource>& resource) {
    return (part.empty() || resource->name == part) && resource->typeInfo().IsA(&wanted);
  });
  return found == parts_.end() ? nullptr : *found;
}

}  // namespace engine
