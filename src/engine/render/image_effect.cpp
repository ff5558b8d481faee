/*
 * Filters a camera's picture with a shader's passes. Both effects first shrink the picture into a
 * temporary texture and blur it there, which costs less than at full size. Blur then stretches the
 * result over the destination, while Bloom combines it with the untouched source.
 */
#include "engine/render/image_effect.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

// The passes of the two built-in shaders. Both start with those of the snippet "blur".
enum Pass { kBlurAcross, kBlurUpward, kShrink, kCombine };

std::shared_ptr<RenderTexture> Shrunk(Texture& source, int halvings, const Material& material) {
  // A small side stops at 1: 10 pixels halved 4 times would give 0.
  auto small = RenderTexture::Temporary(std::max(1, source.width() >> halvings),
                                        std::max(1, source.height() >> halvings), 0, source.format());
  Blit(source, *small, material, kShrink);
  return small;
}

// Each round goes across into `spare` and upward back into `picture`, so the result ends where it
// began. The size grows by 1 a round: 3, then 4.
void BlurInPlace(RenderTexture& picture, float size, int iterations, Material& material) {
  const auto spare = RenderTexture::Temporary(picture.width(), picture.height(), 0, picture.format());
  for (int i = 0; i < iterations; ++i) {
    material.SetFloat("_Size", size + i);
    Blit(picture, *spare, material, kBlurAcross);
    Blit(*spare, picture, material, kBlurUpward);
  }
}

}  // namespace

Material& ImageEffect::material() {
  if (!IsAlive(material_) || material_->shader != shader) material_ = std::make_shared<Material>(shader);
  return *material_;
}

void ImageEffect::OnStart() {
  if (!isSupported()) SetEnabled(false);
}

void ImageEffect::OnDisable() { material_.reset(); }

void Blur::OnCreate() {
  if (!shader) shader = Shader::Find("Effects/Blur");
}

void Blur::OnFilterImage(RenderTexture& source, RenderTexture& destination) {
  if (!isSupported()) return;
  const int halvings = Clamp(downsample, 0, 4);
  const auto small = Shrunk(source, halvings, material());
  // The size is given in pixels of the full picture, so it shrinks along: 3 with one halving
  // becomes 1.5.
  BlurInPlace(*small, size / (1 << halvings), Clamp(iterations, 1, 8), material());
  Blit(*small, destination);
}

void Bloom::OnCreate() {
  if (!shader) shader = Shader::Find("Effects/Bloom");
}

void Bloom::OnFilterImage(RenderTexture& source, RenderTexture& destination) {
  if (!isSupported()) return;
  Material& bloom = material();
  bloom.SetFloat("_Threshold", threshold);
  bloom.SetColor("_Tint", Lerp(Color::White(), colorMix, colorMixBlend) * intensity);
  const auto glow = Shrunk(source, 2, bloom);
  BlurInPlace(*glow, 2, 1, bloom);
  bloom.SetTexture("_Glow", glow);
  Blit(source, destination, bloom, kCombine);
  // Lets go of the temporary texture, which the material would otherwise hold until the next
  // frame's.
  bloom.SetTexture("_Glow", nullptr);
}

}  // namespace engine
