/*
 * Turns renderers into draw calls. Submit draws a renderer with its own materials and SubmitShape
 * with the material that the caller gives; both let Describe fill in the mesh and matrix, which it
 * gets from the derived class through GeometryFor. Materials stay shared until `material` or
 * `materials` is called, which puts private copies in their place.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/pipeline.h"
#include "engine/world/node.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return !materials_.empty() && IsAlive(materials_[0]) ? materials_[0] : nullptr;
}

void Renderer::SetSharedMaterials(Materials materials) { materials_ = std::move(materials); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_[0] = std::move(material);
}

const Renderer::Materials& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
  return materials_;
}

std::shared_ptr<Material> Renderer::material() {
  if (!materials_.empty()) MakeOwn(0);
  return sharedMaterial();
}

void Renderer::MakeOwn(std::size_t index) {
  std::shared_ptr<Material>& material = materials_[index];
  // Copies made here earlier are kept, so repeated calls return the same material. One that was
  // set since then is not among them and is copied.
  if (!IsAlive(material) || std::ranges::count(copies_, material.get(), &Ref<Material>::get) > 0) return;
  material = std::make_shared<Material>(*material);
  // Entries for materials that are gone are dropped, so the list doesn't grow with each replaced
  // copy.
  std::erase_if(copies_, [](const Ref<Material>& copy) { return !copy; });
  copies_.emplace_back(material);
}

bool Renderer::IsSeenBy(const DrawList& list) {
  return list.camera() && list.Shows(node().layer()) && list.frustum().Touches(bounds());
}

void Renderer::Submit(DrawList& list) {
  DrawCall call{.receivesShadows = receiveShadows};
  if (!IsSeenBy(list) || !Describe(*list.camera(), call)) return;
  for (int i = 0; i < std::ssize(materials_); ++i) {
    call.material = materials_[i].get();
    // With two sub-meshes and three materials this gives 0, 1, 1.
    call.subMesh = std::min(i, call.mesh->subMeshCount() - 1);
    list.Add(call);
  }
}

// Visibility is left to the caller: Projector::Submit asks IsSeenBy first.
void Renderer::SubmitShape(DrawList& list, const Camera& camera, DrawCall call) {
  if (!Describe(camera, call)) return;
  for (call.subMesh = 0; call.subMesh < call.mesh->subMeshCount(); ++call.subMesh) list.Add(call);
}

bool Renderer::Describe(const Camera& camera, DrawCall& call) {
  const Geometry geometry = GeometryFor(camera);
  call.mesh = geometry.mesh;
  call.localToWorld = geometry.localToWorld;
  call.mirrored = geometry.mirrored;
  call.sortingOrder = sortingOrder;
  if (call.mesh) call.sortPoint = call.localToWorld.MultiplyPoint(call.mesh->bounds().center);
  return call.mesh != nullptr;
}

void Renderer::OnEnable() {
  SetShown(true);
  // Projectors look for their receivers in this list.
  listed_.Join(State<Pipeline>().renderers, *this);
}

void Renderer::OnDisable() {
  SetShown(false);
  listed_.Leave();
}

Bounds MeshRenderer::bounds() { return (mesh ? mesh->bounds() : Bounds()).Transformed(transform().localToWorld()); }

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) { return {mesh.get(), transform().localToWorld()}; }

}  // namespace engine
