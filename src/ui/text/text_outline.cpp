/*
 * Puts the outline material on a text's graphic, sets its colour and width, and rewrites the mesh
 * so that each vertex carries its triangle's glyph box. Creating and enabling run the same steps:
 * the material first, then the canvas channels that let the boxes through, then the parameters,
 * which need the material to be there. Disabling hands the graphic back to its default material.
 */
#include "ui/text/text_outline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/widgets/canvas/canvas.h"
#include "shell/assets/shader_manager.h"

namespace UI::UIComponent {
namespace {

constexpr engine::ShaderKey kColor = "_OutlineColor";
constexpr engine::ShaderKey kWidth = "_OutlineWidth";

/// The one triangle list that every outlined text's mesh passes through.
struct OutlineScratch {
  std::vector<engine::UiVertex> triangles;
};

std::string ShaderName(const std::shared_ptr<engine::Material>& material) {
  return material && material->shader ? material->shader->name : "";
}

}  // namespace

void SpanGlyphBoxes(std::vector<engine::UiVertex>& triangles) {
  // Coordinates (0.1, 0.2), (0.3, 0.2) and (0.3, 0.5) give all three vertices the minimum (0.1,
  // 0.2) and the maximum (0.3, 0.5). The bound `t + 2` does not underflow on an empty list, as
  // `size() - 2` would.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    engine::Vector2 min = triangles[t].uv[0], max = min;
    for (std::size_t v = t + 1; v < t + 3; ++v) {
      const engine::Vector2 uv = triangles[v].uv[0];
      min = {std::min(min.x, uv.x), std::min(min.y, uv.y)};
      max = {std::max(max.x, uv.x), std::max(max.y, uv.y)};
    }
    for (std::size_t v = t; v < t + 3; ++v) {
      triangles[v].uv[1] = min;
      triangles[v].uv[2] = max;
    }
  }
}

void TextOutline::OnCreate() {
  if (!CheckMaterial()) return;
  SetShaderChannels();
  SetMaterialParams();
  Refresh();
}

void TextOutline::OnEnable() {
  // `OnDisable` may have taken the material away, so it is checked again before the base class
  // goes on.
  if (CheckMaterial()) {
    SetShaderChannels();
    SetMaterialParams();
  }
  MeshEffect::OnEnable();
}

void TextOutline::OnDisable() {
  const engine::Ref<engine::Graphic> target = graphic();
  if (target && ShaderName(target->drawnMaterial()) != ShaderName(engine::Graphic::DefaultMaterial())) {
    target->SetMaterial(nullptr);
  }
  MeshEffect::OnDisable();
}

bool TextOutline::CheckMaterial() {
  const engine::Ref<engine::Graphic> target = graphic();
  if (!target) {
    engine::LogError("No Graphic Component !");
    return false;
  }
  if (ShaderName(target->drawnMaterial()) == OUTLINE_SHADER_NAME) return true;
  using Core::ShaderX::ShaderManager;
  if (ShaderManager::Exists()) {
    target->SetMaterial(ShaderManager::Instance().GetMaterial(OUTLINE_SHADER_NAME));
  } else if (auto shader = engine::Shader::Find(OUTLINE_SHADER_NAME)) {
    target->SetMaterial(std::make_shared<engine::Material>(std::move(shader)));
  } else {
    // A material without a shader would draw nothing at all; the default one at least shows the text.
    target->SetMaterial(nullptr);
  }
  return true;
}

void TextOutline::SetShaderChannels() {
  const engine::Ref<engine::Graphic> target = graphic();
  const engine::Ref<engine::Canvas> canvas = target ? target->canvas() : nullptr;
  if (!canvas) return;
  const int channels = canvas->extraUvChannels;
  // Bit 1 lets the set with the minimum through and bit 2 the one with the maximum; the canvas's
  // other bits stay as they are.
  if (!(channels & 1)) canvas->extraUvChannels |= 1;
  if (!(channels & 2)) canvas->extraUvChannels |= 2;
}

void TextOutline::SetMaterialParams() {
  const engine::Ref<engine::Graphic> target = graphic();
  // An empty `material()` means that the graphic draws with the default one, which must not
  // receive the outline's values.
  if (!target || !target->material()) return;
  target->drawnMaterial()->SetColor(kColor, _outlineColor);
  target->drawnMaterial()->SetFloat(kWidth, _outlineWidth);
}

void TextOutline::SetOutlineColor(engine::Color color) {
  _outlineColor = color;
  const engine::Ref<engine::Graphic> target = graphic();
  if (!target) return;
  target->drawnMaterial()->SetColor(kColor, color);
  Refresh();
}

void TextOutline::SetOutlineWidth(float width) {
  _outlineWidth = width;
  const engine::Ref<engine::Graphic> target = graphic();
  if (!target) return;
  target->drawnMaterial()->SetFloat(kWidth, width);
  Refresh();
}

void TextOutline::ModifyMesh(engine::UiMesh& mesh) {
  if (!IsActive()) return;
  std::vector<engine::UiVertex>& triangles = engine::State<OutlineScratch>().triangles;
  mesh.CopyTriangles(triangles);
  SpanGlyphBoxes(triangles);
  // The list already holds the mesh's triangles, so without the clear each would be drawn twice.
  mesh.Clear();
  mesh.AddTriangles(triangles);
}

}  // namespace UI::UIComponent
