/*
 * Draws tinted, shifted copies of a graphic's triangles beneath the originals. Effects are in the
 * shared registry while enabled, and a change of colour, distance or enabled state marks the
 * graphic's vertices dirty.
 */
#include "engine/widgets/graphics/mesh_effect.h"

#include "engine/core/context.h"
#include "engine/widgets/graphics/mesh_effects.h"

namespace engine {

void MeshEffect::OnEnable() {
  State<MeshEffects>().Join(*this);
  RebuildGraphic();
}

void MeshEffect::OnDisable() {
  State<MeshEffects>().Leave(*this);
  RebuildGraphic();
}

void MeshEffect::RebuildGraphic() {
  const Ref<Graphic> target = graphic();
  if (target && target->IsActive()) target->SetVerticesDirty();
}

void Shadow::SetColor(Color color) {
  if (Change(color_, color)) RebuildGraphic();
}

void Shadow::SetDistance(Vector2 distance) {
  if (Change(distance_, distance)) RebuildGraphic();
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopies(mesh, {distance_}); }

void Shadow::AddCopies(UiMesh& mesh, std::initializer_list<Vector2> offsets) const {
  // Effects multiply one another's copies, so a stack of them has to stop somewhere.
  constexpr std::size_t kMostIndices = 1 << 20;
  // An outline of 60,000 indices makes 5 * 60,000 = 300,000, which fits; a mesh that would pass
  // the limit stays as it was.
  if (mesh.indices().size() * (offsets.size() + 1) > kMostIndices) return;

  std::vector<UiVertex> original, copy;
  mesh.CopyTriangles(original);
  mesh.Clear();
  for (const Vector2 offset : offsets) {
    copy = original;
    for (UiVertex& vertex : copy) {
      vertex.position += Vector3::From(offset);
      // The alphas multiply, so a shadow of 0.5 under a half transparent vertex gets about 0.25.
      vertex.color = Color32::From(color_.WithAlpha(color_.a * vertex.color.ToColor().a));
    }
    mesh.AddTriangles(copy);
  }
  // The originals go last so that they cover the copies.
  mesh.AddTriangles(original);
}

void Outline::ModifyMesh(UiMesh& mesh) {
  const auto [x, y] = distance();
  AddCopies(mesh, {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
}

}  // namespace engine
