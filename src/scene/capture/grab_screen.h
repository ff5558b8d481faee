#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"

namespace Game::CameraX::ImageEffect {

/// Beside a camera, it blurs one of its frames into `RT` as the background of windows, and then stops the camera until
/// the last of them has closed. The texture and the count of requests are shared by all cameras.
class GrabScreen : public engine::ImageEffect {
 public:
  /// None while no canvas is blurred.
  static const std::shared_ptr<engine::RenderTexture>& RT();
  static bool IsExistBlurCanvas(const engine::Ref<engine::Node>& canvasGo);

  void InitShader();
  /// One request of a canvas, or the end of one. Without its shaders the effect only ever ends them.
  void SetEnable(bool enable, const engine::Ref<engine::Node>& canvasGo, float blurSize);

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  enum class RenderImageStatus { None, Rendered, FinishGrab };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Request(const engine::Ref<engine::Node>& canvasGo, float blurSize);
  void Release(const engine::Ref<engine::Node>& canvasGo);
  void Reset();

  engine::Ref<engine::Camera> _camera;
  float _blurSize = 0;
  std::shared_ptr<engine::Shader> _blurEffectShader;
  std::shared_ptr<engine::Material> _blurMat;
  RenderImageStatus _renderStatus = RenderImageStatus::None;
};

}  // namespace Game::CameraX::ImageEffect
