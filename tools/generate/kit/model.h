#pragma once

#include "kit/mesh.h"
#include "kit/node_tree.h"

namespace generate {

/// A node tree with its meshes, bones and clips.
struct Model {
  /// A mesh on the node of the same name, in one piece for each material slot.
  struct Part {
    std::string name;
    std::vector<Mesh> slots;
    bool skinned = false;
  };

  /// Poses evenly spaced in time, both ends included.
  struct Clip {
    std::string name;
    float seconds = 0;
    std::vector<NodeTree> poses;
  };

  /// Changes a copy of the rest pose into the pose at `t`, which runs from 0 to 1 over a clip.
  using Motion = std::function<void(NodeTree& pose, float t)>;

  /// Adds a node and appends it to the bone list.
  void AddBone(const std::string& name, std::string_view parent, Vec3 position);
  /// A bone's place in the list, for `Mesh::Bind`. Throws when it is not a bone.
  int Bone(std::string_view name) const;

  /// Adds a node that carries a rigid mesh.
  void AddMesh(const std::string& name, std::vector<Mesh> slots, std::string_view parent = {}, Vec3 position = {});
  /// Adds a top-level node that carries a mesh bound to the bones as they stand in the rest pose.
  void AddSkinnedMesh(const std::string& name, std::vector<Mesh> slots);

  /// Samples a motion into keys. Add every node first.
  void AddClip(std::string name, float seconds, const Motion& motion);

  NodeTree nodes;  ///< The rest pose.
  std::vector<std::string> bones;
  std::vector<Part> parts;
  std::vector<Clip> clips;
};

}  // namespace generate
