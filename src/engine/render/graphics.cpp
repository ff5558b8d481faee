/*
 * Offers drawing to the rest of the engine as free functions: copying pictures through a material,
 * drawing lines, capturing the screen and asking about the device. Those that need the device ask
 * Gpu::IfDrawing and do without when it gives null.
 */
#include "engine/render/graphics.h"

#include "engine/core/context.h"
#include "engine/core/scope_exit.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/pipeline.h"

namespace engine {

void Blit(Texture& source, RenderTexture& destination) {
  Material copy;
  copy.shader = Shader::Find("Effects/Copy");
  Blit(source, destination, copy);
}

void Blit(Texture& source, RenderTexture& destination, const Material& material, std::optional<int> pass) {
  if (pass && (*pass < 0 || *pass >= material.passCount())) throw RangeError("the material has no such pass");
  if (!destination.alive()) ThrowNullReference();
  // A shader cannot reliably sample the texture it draws into, so the source is first copied to a
  // spare one. The second call then has two different textures and does not come back here.
  if (&source == &destination) {
    const auto spare = RenderTexture::Temporary(source.width(), source.height(), 0, source.format());
    Blit(source, *spare);
    return Blit(*spare, destination, material, pass);
  }
  // The destination counts as untouched when the shader is broken, so that a broken filter leaves the picture alone.
  if (Gpu* gpu = Gpu::IfDrawing()) {
    gpu->Use(View::Flat(destination, {-0.5f, -0.5f, 1, 1}));
    gpu->Draw({.mesh = Mesh::Shape("Quad").get(), .material = &material, .mainTexture = &source}, pass);
  }
  // Outside the block above, so the target is marked with drawing off too.
  if (material.shader && material.shader->isSupported()) destination.MarkDrawn();
}

void DrawLines(std::span<const Vector3> ends, const Material& material) { State<Pipeline>().DrawLines(ends, material); }

std::shared_ptr<Texture2D> CaptureScreen() {
  const RenderTexture& screen = State<Pipeline>().screen();
  std::shared_ptr<RenderTexture>& active = State<Graphics>().activeTarget;
  // Puts the caller's target back on leaving, even if the read throws.
  const ScopeExit restore([&active, before = std::exchange(active, nullptr)] { active = before; });
  auto picture = std::make_shared<Texture2D>(screen.width(), screen.height(), PixelFormat::Rgb);
  picture->ReadPixels(Rect::FromCorners({}, screen.size()));
  return picture;
}

GraphicsDeviceFacts DescribeGraphicsDevice() {
  const Gpu* gpu = Gpu::IfDrawing();
  return gpu ? gpu->Describe() : GraphicsDeviceFacts();
}

int TexturesOnDevice() {
  const Gpu* gpu = Gpu::IfDrawing();
  return gpu ? gpu->Held(GpuName::Kind::Texture) : 0;
}

}  // namespace engine
