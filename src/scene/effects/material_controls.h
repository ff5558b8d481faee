#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/world/component.h"

// Each sits beside a renderer, which it looks for when it starts.

/// Scrolls the main texture with the game's time.
class fx_Scroll_UV : public engine::Component {
 public:
  float scrollSpeed_X = 0.5f;
  float scrollSpeed_Y = 0.5f;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<engine::Material> mat;
};

/// Holds the tiling and the offset of the texture "_" + `propertyName`. The "speeds" are the offset itself.
class uv_speed : public engine::Component {
 public:
  float u_offset_speed = 0;
  float v_offset_speed = 0;
  float u_tiling = 1;
  float v_tiling = 1;
  std::string propertyName;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<engine::Material> m;
};

/// For a particle renderer. Both operations throw before it has started.
class RendererMaterialContro : public engine::Component {
 public:
  /// Of this renderer alone.
  void UpdateTextureOffsetValue(float x, float y);
  /// Of the shared material, and so of every renderer that draws with it. This renderer draws with the copy it took
  /// when it started, and keeps the tint it had.
  void UpdateTextureTintColor(float r, float g, float b, float a);

 private:
  void OnStart() override;

  std::shared_ptr<engine::Material> m, m2;
};

class SortOrderTool : public engine::Component {
 public:
  int order = 21;

 private:
  void OnStart() override;
};
