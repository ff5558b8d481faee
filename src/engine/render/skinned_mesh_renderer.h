#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/world/transform.h"

namespace engine {

/// Draws a mesh bent by bones. The vertices are moved on the processor, once for each pose that is seen, so every
/// shader can draw it and the shadow, the reflection and the picture share the work.
class SkinnedMeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  /// One for each of the mesh's bind poses; they may belong to another model. The vertices of a missing bone follow
  /// this renderer's node, as those of a mesh without a skin do.
  std::vector<Ref<Transform>> bones;
  /// The top of the skeleton, for those who rebind it. Drawing needs only `bones`.
  Ref<Transform> rootBone;

  Bounds bounds() override;
  /// The mesh in its current pose, in the world's space. Throws an InvalidOperationError without a skin.
  const Mesh& Posed();

 private:
  Geometry GeometryFor(const Camera& camera) override;
  bool skinned() const;
  void FollowMesh();
  void FollowBones();

  Ref<Mesh> followed_;
  unsigned followedRevision_ = 0;
  std::vector<std::optional<Bounds>> reach_;  ///< Round the vertices that each bone moves.
  std::vector<Matrix4> pose_;
  Bounds bounds_;
  Mesh posed_;
  bool stale_ = true;
};

}  // namespace engine
