#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/world/component.h"

namespace Fishing::Guide {

/// The fight guide's scene: its own camera draws the guide animation into a texture that the scripts show in their
/// windows.
class FishingFightGuide : public engine::Component {
 public:
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::Camera> _Camera;
  int rt_width = 1024;
  int rt_height = 512;
  int rt_depth = 16;
  engine::PixelFormat rt_Format = engine::PixelFormat::Rgb565;

  /// The guide camera draws into the texture, which is made when there is none.
  void InitGuide();
  /// The camera stops drawing into the texture, which is destroyed: whoever still holds it holds a dead texture,
  /// and the next one is new.
  void DisposeGuide();
  /// Made on first use: clamped at the edges and bilinear.
  const std::shared_ptr<engine::RenderTexture>& GetRT();
  void PlayGuideAnimation(const std::string& name);

 private:
  std::shared_ptr<engine::RenderTexture> _RT;
};

}  // namespace Fishing::Guide
