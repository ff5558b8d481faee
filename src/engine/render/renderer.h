#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/world/component.h"

namespace engine {

/// Draws a mesh for every camera that sees its node: sub-mesh i with material i. Further materials draw the last
/// sub-mesh again.
class Renderer : public Component, public Drawable {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;

  // The materials as they are, which other renderers may use too. The singular forms mean the first.
  const Materials& sharedMaterials() const { return materials_; }
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterials(Materials materials);
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own materials. The first reading after one was set replaces it with a private copy.
  const Materials& materials();
  std::shared_ptr<Material> material();

  /// In the world.
  virtual Bounds bounds() = 0;

  bool IsSeenBy(const DrawList& list);
  void Submit(DrawList& list) final;
  /// Adds its shape as `camera` sees it, drawn as `call` says: for a shadow, or under a projector.
  void SubmitShape(DrawList& list, const Camera& camera, DrawCall call);

 protected:
  /// What to draw: nothing without a mesh.
  struct Geometry {
    const Mesh* mesh = nullptr;
    Matrix4 localToWorld;
    bool mirrored = false;
  };

  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual Geometry GeometryFor(const Camera& camera) = 0;
  /// False when there is nothing to draw.
  bool Describe(const Camera& camera, DrawCall& call);
  void MakeOwn(std::size_t index);

  Materials materials_;
  std::vector<Ref<Material>> copies_;  ///< Those that this renderer has made.
  StableList<Renderer>::Membership listed_;
};

/// Draws a rigid mesh at its node.
class MeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  Bounds bounds() override;

 private:
  Geometry GeometryFor(const Camera& camera) override;
};

}  // namespace engine
