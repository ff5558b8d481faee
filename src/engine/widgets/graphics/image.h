#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphics/graphic.h"

namespace engine {

/// Shows a sprite, or a plain rectangle without one. A sprite of 100 pixels a unit is one canvas unit a pixel.
class Image : public Graphic, public LayoutSource {
 public:
  /// Sliced and Tiled keep the sprite's border at its size, and stretch or repeat the rest. Filled shows a part.
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeAll(sprite_, std::move(sprite)); }
  /// Shown in place of the sprite while it is set, as a pressed button's is.
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { ChangeAll(overrideSprite_, std::move(sprite)); }

  Type drawType() const { return type_; }
  void SetDrawType(Type type) { ChangeAll(type_, type); }
  /// For Simple and Filled.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { ChangeMesh(preserveAspect_, preserve); }
  /// For Sliced and Tiled.
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { ChangeMesh(fillCenter_, fill); }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { ChangeMesh(fillMethod_, method); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { ChangeMesh(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }
  /// Where the fill starts. Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the
  /// bottom left. Radial180 and Radial360: the sides, clockwise from the bottom.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { ChangeMesh(fillOrigin_, origin); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { ChangeMesh(fillClockwise_, clockwise); }

  LayoutSizes MeasureLayout(int axis) override;

 protected:
  void BuildMesh(UiMesh& mesh) override;
  Texture* mainTexture() const override;
  std::optional<Vector2> nativeSize() const override;

 private:
  const Sprite* shownSprite() const;
  Rect FittedRect() const;
  void BuildFramed(UiMesh& mesh, const Sprite& sprite) const;
  void BuildBar(UiMesh& mesh, Rect uv) const;
  void BuildSector(UiMesh& mesh, Rect uv) const;

  std::shared_ptr<Sprite> sprite_, overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

/// Shows any texture, such as one that a camera renders to.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { ChangeMesh(uvRect_, uv); }

 protected:
  void BuildMesh(UiMesh& mesh) override { mesh.AddQuad(PixelAdjustedRect(), Color32::From(color()), uvRect_); }
  Texture* mainTexture() const override { return texture_.get(); }
  std::optional<Vector2> nativeSize() const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
