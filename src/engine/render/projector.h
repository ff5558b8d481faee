#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace engine {

/// Throws a material along its node's forward direction: every renderer in the beam is drawn again with it. The
/// built-in shader "Projector" shows how such a material finds its place in the picture.
class Projector final : public Component, public Drawable {
 public:
  std::shared_ptr<Material> material;
  LayerMask receivers;

  // As a Camera's.
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float aspect = 1;
  float nearPlane = 0.1f;
  float farPlane = 100;

  void Submit(DrawList& list) override;

 private:
  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }

  Matrix4 worldToClip_;
};

}  // namespace engine
