/*
 * Captures the screen, copies render textures into readable pictures, and writes pictures as PNG
 * files.
 */
#include "scene/capture/texture_tools.h"

#include "engine/core/context.h"
#include "engine/core/files.h"
#include "engine/core/ref.h"
#include "engine/core/scope_exit.h"
#include "engine/render/graphics.h"

namespace TextureTools {

using namespace engine;

void ScreenShot(const std::string& path) { SavePng(*CaptureScreen(), path); }

std::shared_ptr<Texture2D> ReadBack(const std::shared_ptr<RenderTexture>& texture) {
  if (!IsAlive(texture)) ThrowNullReference();
  auto& active = State<Graphics>().activeTarget;
  // ReadPixels reads from the active target, so `texture` takes that place first. The former
  // target returns on every way out, including an exception.
  const ScopeExit restore([&active, former = std::exchange(active, texture)] { active = former; });
  auto picture = std::make_shared<Texture2D>(texture->width(), texture->height());
  picture->ReadPixels(Rect::FromCorners({}, texture->size()));
  return picture;
}

void SavePng(const Texture2D& picture, const std::string& path) { WriteFileAtomically(path, picture.EncodePng()); }

}  // namespace TextureTools
