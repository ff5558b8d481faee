#pragma once

#include <initializer_list>

#include "engine/widgets/graphics/graphic.h"

namespace engine {

/// Changes the mesh of the graphic on its node after every build, in the order of the components.
class MeshEffect : public Widget {
 public:
  /// Empty when the node has none.
  Ref<Graphic> graphic() const { return node().GetComponent<Graphic>(); }
  virtual void ModifyMesh(UiMesh& mesh) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RebuildGraphic();
};

/// Draws a copy of the graphic behind it, in one colour and moved by `distance`.
class Shadow : public MeshEffect {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  Vector2 distance() const { return distance_; }
  void SetDistance(Vector2 distance);

  void ModifyMesh(UiMesh& mesh) override;

 protected:
  void AddCopies(UiMesh& mesh, std::initializer_list<Vector2> offsets) const;

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1, -1};
};

/// A shadow towards each of the four corners.
class Outline : public Shadow {
 public:
  void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
