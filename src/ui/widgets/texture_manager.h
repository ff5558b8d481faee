#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/world/component.h"

/// Keeps the built-in dissolve mask and records which textures components asked for. The game's windows bring their
/// textures with their templates, so setting one changes nothing.
class TextureManager : public engine::Object {
 public:
  static TextureManager& Instance();

  std::unordered_map<engine::Ref<engine::Component>, std::vector<std::string>, engine::ByIdentity, engine::ByIdentity>
      _componentPathDic;
  std::vector<engine::Ref<engine::Component>> _removeComponentList;
  std::shared_ptr<engine::Texture2D> _DieBurnTex;

  /// The built-in "Textures/xiaorong_mask", loaded on the first call.
  const std::shared_ptr<engine::Texture2D>& GetDieBurnTex();
  /// 640 by 480, with a 24-bit depth buffer, clamped and bilinear.
  static std::shared_ptr<engine::RenderTexture> CreateRenderTexture();
  void AddLoadRecord(const engine::Ref<engine::Component>& component, const std::string& path);

  void SetTexture() {}
  void SetMeshRendererTexture() {}
  void SetRenderTexture() {}
  void Clear() {}
};

/// Kept for the scripts that construct one; it has nothing to do.
class ResourcesAb : public engine::Object {};
