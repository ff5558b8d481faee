/*
 * Keeps what is needed to draw one graphic: its mesh, tint, material, texture and canvas. A change
 * marks the mesh dirty here and in the shared Canvases state, and Rebuild later fills it, applies
 * the mesh effects and measures it. The tint stays out of the mesh, so a fade can move it from
 * frame to frame without a rebuild. CanvasRenderer keeps nothing itself and passes its calls to
 * the node's graphic.
 */
#include "engine/widgets/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/graphics/mesh_effects.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct SharedMaterial {
  std::shared_ptr<Material> material;
};

}  // namespace

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
  std::shared_ptr<Material>& material = State<SharedMaterial>().material;
  // True on the first use and also after the shared material has been destroyed, when the pointer
  // is set but no longer usable.
  if (!IsAlive(material)) material = std::make_shared<Material>(Shader::Find("UI/Default"));
  return material;
}

const std::shared_ptr<Material>& Graphic::drawnMaterial() const {
  return IsAlive(material_) ? material_ : DefaultMaterial();
}

Texture* Graphic::drawnTexture() const {
  Texture* texture = mainTexture();
  if (!texture && IsAlive(material_)) texture = material_->GetTexture(Material::kMainTexture).get();
  return texture && texture->alive() ? texture : Texture2D::White().get();
}

void Graphic::SetTint(Color tint) {
  // Leaves the fade first, or its next step would overwrite the new tint.
  fading_.Leave();
  tint_ = tint;
}

void Graphic::CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale) {
  // Written as `!(seconds > 0)` so that a NaN also sets the tint at once.
  if (!IsActive() || !(seconds > 0) || tint == tint_) return SetTint(tint);
  // Starts from the present tint, so a fade that replaces another goes on from where that one had
  // got to.
  fade_ = {tint_, tint, seconds, 0, ignoreTimeScale};
  fading_.Join(State<Canvases>().fading_, *this);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  CrossFadeColor(tint_.WithAlpha(alpha), seconds, ignoreTimeScale);
}

void Graphic::AdvanceFade() {
  fade_.elapsed += fade_.ignoreTimeScale ? Time().unscaledDeltaTime() : Time().deltaTime();
  if (fade_.elapsed >= fade_.seconds) return SetTint(fade_.to);
  // Sets `tint_` directly, since SetTint would end the fade. From alpha 1 to 0 over 0.5 seconds,
  // 0.2 seconds in gives 0.6.
  tint_ = Lerp(fade_.from, fade_.to, fade_.elapsed / fade_.seconds);
}

Ref<Canvas> Graphic::canvas() const {
  // Every graphic of a node has the canvas of the node's first, which remembers it for them all.
  if (const auto first = node().GetComponent<Graphic>(); first && first.get() != this) return first->canvas();
  // Up to a canvas, or to a graphic that knows its own, so that asking for every graphic of a tree costs in
  // proportion to the tree.
  const World& world = World::Current();
  // Having found no canvas is an answer worth keeping, but a canvas that was found and has since
  // been destroyed is not: `inCanvas` tells the two apart.
  const auto known = [&](const CanvasSeen& seen) {
    return seen.known && seen.shapeChanges == world.shapeChanges() && seen.lastInstanceId == world.lastInstanceId() &&
           (seen.canvas || !seen.inCanvas);
  };
  if (known(canvasSeen_)) return canvasSeen_.canvas;
  Ref<Canvas> found;
  for (const Node* at = &node(); at; at = at->parent().get()) {
    const auto graphic = at->GetComponent<Graphic>();
    if (graphic && graphic.get() != this && known(graphic->canvasSeen_)) {
      found = graphic->canvasSeen_.canvas;
      break;
    }
    if ((found = at->GetComponent<Canvas>())) break;
  }
  canvasSeen_ = {world.shapeChanges(), world.lastInstanceId(), true, bool(found), found};
  return found;
}

Rect Graphic::PixelAdjustedRect() const {
  const Rect area = rect().rect();
  const Ref<Canvas> owner = canvas();
  if (!owner || !owner->snapsToPixels()) return area;
  const float scale = owner->scaleFactor();
  // At a scale of 2, a width of 10.3 is 20.6 pixels, rounds to 21 and comes back as 10.5. The
  // position is not rounded.
  return {area.x, area.y, std::round(area.width * scale) / scale, std::round(area.height * scale) / scale};
}

void Graphic::SetVerticesDirty() {
  // A mark is not kept for a graphic that is not active; OnEnable marks it afresh.
  if (!IsActive()) return;
  meshDirty_ = true;
  State<Canvases>().anyMeshDirty_ = true;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
}

void Graphic::Invalidate() {
  if (IsActive()) SetAllDirty();
}

void Graphic::ClearGeometry() {
  mesh_.Clear();
  // Drops a rebuild that is still waiting, which would bring the geometry back.
  meshDirty_ = false;
}

void Graphic::SetNativeSize() {
  const auto size = nativeSize();
  if (!size) return;
  // Brings the anchors together, so that the size delta is the whole size and not an addition to
  // the span between them.
  rect().SetAnchorMax(rect().anchorMin());
  rect().SetSizeDelta(*size);
}

void Graphic::OnEnable() {
  listed_.Join(State<Canvases>().graphics_, *this);
  LayoutWidget::OnEnable();
  SetVerticesDirty();
}

void Graphic::OnDisable() {
  listed_.Leave();
  // A fade cut short jumps to its end, so the graphic does not come back half faded.
  if (fading_.joined()) SetTint(fade_.to);
  LayoutWidget::OnDisable();
}

void Graphic::BuildMesh(UiMesh& mesh) { mesh.AddQuad(PixelAdjustedRect(), Color32::From(color_), {0, 0, 1, 1}); }

void Graphic::Offer(CanvasParts& parts) {
  // The first active graphic to offer itself is kept.
  if (IsActive() && !parts.graphic) parts.graphic = this;
}

void Graphic::Rebuild(std::uint64_t id) {
  // Cleared before the build, so that a mark made while building lasts until the next one.
  meshDirty_ = false;
  meshId_ = id;
  mesh_.Clear();
  BuildMesh(mesh_);
  State<MeshEffects>().Apply(node(), mesh_);
  // Measured after the effects, so that the bounds take in what they add.
  meshBounds_ = mesh_.Extent();
}

float CanvasRenderer::alpha() const {
  const auto graphic = node().GetComponent<Graphic>();
  return graphic ? graphic->tint().a : 1;
}

void CanvasRenderer::SetAlpha(float alpha) {
  if (const auto graphic = node().GetComponent<Graphic>()) graphic->SetTint(graphic->tint().WithAlpha(alpha));
}

void CanvasRenderer::Clear() {
  if (const auto graphic = node().GetComponent<Graphic>()) graphic->ClearGeometry();
}

}  // namespace engine
