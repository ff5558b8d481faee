#pragma once

#include <memory>

#include "engine/widgets/graphics/ui_mesh.h"
#include "engine/widgets/layout/layout.h"

namespace engine {

class Canvas;
class Material;
class Texture;

/// Something that a canvas draws and the pointer can hit; a node has one at most. By itself it is a rectangle of its
/// colour. Its mesh is built in the Layout phase, and only after it has been marked dirty.
class Graphic : public LayoutWidget {
 public:
  bool raycastTarget = true;
  /// When false, the masks above it do not apply.
  bool maskable = true;

  Color color() const { return color_; }
  void SetColor(Color color) { ChangeMesh(color_, color); }

  /// Empty when it draws with the default material.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  const std::shared_ptr<Material>& drawnMaterial() const;
  /// One material of the shader "UI/Default", shared by all.
  static const std::shared_ptr<Material>& DefaultMaterial();
  /// Its own texture, or else its material's, or else plain white.
  Texture* drawnTexture() const;

  /// Multiplies the mesh's colours as it is drawn, which needs no new mesh.
  Color tint() const { return tint_; }
  void SetTint(Color tint);
  /// Each replaces the fade that is running. While the graphic is not enabled it takes no time.
  void CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale);
  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

  /// The nearest one; empty outside any.
  Ref<Canvas> canvas() const;
  /// Its rectangle, with a size of whole pixels where the canvas snaps to them.
  Rect PixelAdjustedRect() const;

  /// The graphic calls this itself only while it is enabled, and always when it becomes so.
  virtual void SetVerticesDirty();
  void SetAllDirty();
  /// It draws nothing until it is next marked dirty.
  void ClearGeometry();
  /// Gives the node the size of what it shows, if that has one.
  void SetNativeSize();

  /// Asked for a point inside its rectangle.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*camera*/) { return true; }

  /// As last built.
  const UiMesh& mesh() const { return mesh_; }
  Rect meshBounds() const { return meshBounds_; }
  /// Differs for every build of every graphic.
  std::uint64_t meshId() const { return meshId_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Invalidate(); }
  void OnRectChanged() override { Invalidate(); }

  /// Fills the empty `mesh`. The node's mesh effects run afterwards.
  virtual void BuildMesh(UiMesh& mesh);
  virtual Texture* mainTexture() const { return nullptr; }
  virtual std::optional<Vector2> nativeSize() const { return std::nullopt; }

  /// Marks the mesh and the layout, if the graphic is enabled.
  void Invalidate();
  template <class T>
  void ChangeMesh(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value)) && IsActive()) SetVerticesDirty();
  }
  template <class T>
  void ChangeAll(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) Invalidate();
  }

 private:
  friend class Canvases;

  struct Fade {
    Color from, to;
    float seconds = 0, elapsed = 0;
    bool ignoreTimeScale = false;
  };

  void Offer(CanvasParts& parts) final;
  void Rebuild(std::uint64_t id);
  void AdvanceFade();

  Color color_ = Color::White();
  Color tint_ = Color::White();
  std::shared_ptr<Material> material_;
  Fade fade_;

  UiMesh mesh_;
  Rect meshBounds_;
  std::uint64_t meshId_ = 0;
  bool meshDirty_ = false;
  StableList<Graphic>::Membership listed_, fading_;

  /// What `canvas()` last found, for as long as no node has changed its parent and no component has been added.
  struct CanvasSeen {
    std::size_t shapeChanges = 0;
    int lastInstanceId = 0;
    bool known = false;
    bool inCanvas = false;  ///< Until that canvas is destroyed.
    Ref<Canvas> canvas;
  };
  mutable CanvasSeen canvasSeen_;
};

/// The scripts' handle on how the graphic of its node is drawn. A graphic does not need one.
class CanvasRenderer final : public Component {
 public:
  // The alpha of the graphic's tint. Without a graphic it is 1, and there is nothing to set or clear.
  float alpha() const;
  void SetAlpha(float alpha);
  void Clear();
};

}  // namespace engine
