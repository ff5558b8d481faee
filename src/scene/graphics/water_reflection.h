#pragma once

#include "engine/render/camera.h"

/// Keeps "_WaterProjectMatrix" of its renderer's material in step with the main camera. It renders nothing.
class WaterReflection : public engine::Component {
 private:
  void OnStart() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  engine::Ref<engine::Camera> cam;
  std::shared_ptr<engine::Material> mat;
  bool started = false;
};
