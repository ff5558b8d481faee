#pragma once

#include "engine/widgets/graphics/mesh_effect.h"

namespace UI::UIComponent {

/// Outlines a text with the shader "UI/TextOutline" instead of with copies of its glyphs. Every triangle's vertices
/// carry the box of the triangle's glyph coordinates, its minimum in the second set of texture coordinates and its
/// maximum in the third, so that the shader samples round a glyph without reaching its neighbours in the font's atlas.
///
/// All outlined texts share the registry's one material, and so one colour and width.
class TextOutline : public engine::MeshEffect {
 public:
  static constexpr const char* OUTLINE_SHADER_NAME = "UI/TextOutline";

  engine::Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(engine::Color color);
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width);

  void ModifyMesh(engine::UiMesh& mesh) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A text made before it was placed under its canvas asks that canvas once it gets there.
  void OnParentChanged() override { SetShaderChannels(); }

  /// Gives the graphic the outline material unless it draws with it already. False without a graphic.
  bool CheckMaterial();
  /// Has the canvas pass the second and third sets of texture coordinates on.
  void SetShaderChannels();
  void SetMaterialParams();
  void Refresh() { RebuildGraphic(); }

  engine::Color _outlineColor{0, 0, 0, 0.5f};
  float _outlineWidth = 1;
};

/// Gives each whole triangle of `triangles` the box of its glyph coordinates; vertices after the last whole one stay.
void SpanGlyphBoxes(std::vector<engine::UiVertex>& triangles);

}  // namespace UI::UIComponent
