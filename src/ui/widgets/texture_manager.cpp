/*
 * Hands out one cached mask texture, builds a fresh render texture per call, and notes which paths
 * a component asked for without loading them.
 */
#include "ui/widgets/texture_manager.h"

#include <algorithm>

#include "engine/assets/library.h"
#include "engine/core/context.h"

using namespace engine;

TextureManager& TextureManager::Instance() { return State<TextureManager>(); }

const std::shared_ptr<Texture2D>& TextureManager::GetDieBurnTex() {
  // A load that yields null leaves the cache empty, so the next call tries again.
  if (!_DieBurnTex) _DieBurnTex = LoadBuiltIn<Texture2D>("Textures/xiaorong_mask");
  return _DieBurnTex;
}

std::shared_ptr<RenderTexture> TextureManager::CreateRenderTexture() {
  auto texture = std::make_shared<RenderTexture>(640, 480, 24, PixelFormat::Rgba);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  return texture;
}

void TextureManager::AddLoadRecord(const Ref<Component>& component, const std::string& path) {
  std::vector<std::string>& paths = _componentPathDic[component];
  // The search keeps a path once per component, in the order of first request.
  if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
}
