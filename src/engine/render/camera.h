#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace engine {

enum class ClearMode { Sky = 1, Color, Depth, Nothing };

/// With Depth, blended shaders can read how far away the opaque things behind them are.
enum class DepthTextureMode { None, Depth };

/// Draws what lies ahead of its node. Each frame the enabled cameras draw in order of `depth`, lowest first, those of
/// equal depth in the order they were enabled and a depth that is no number last, except that those with a target
/// texture go before those that draw on the screen.
///
/// Screen points are pixels of the target from its bottom-left corner; viewport points run from 0 to 1 across the
/// camera's rectangle. The z of both is the distance ahead of the camera.
class Camera final : public Component {
 public:
  /// The first enabled one whose node is tagged "MainCamera".
  static Ref<Camera> Main();
  /// The enabled ones, in order of depth.
  static std::vector<Ref<Camera>> All();
  /// The innermost one that is rendering now.
  static Ref<Camera> Current();

  float depth = 0;
  ClearMode clearMode = ClearMode::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};  ///< Also stands in for a missing sky.
  LayerMask cullingMask;
  Rect rect{0, 0, 1, 1};  ///< The part of the target that it draws on.
  /// Without a living one, it draws on the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  bool drawsShadows = true;  ///< It never does while rendering inside another camera, as for a reflection.

  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height.
  float nearPlane = 0.3f;
  float farPlane = 1000;

  // Wishes that are only recorded: the renderer has none of these.
  bool allowMultisampling = true;
  bool allowHighRange = false;
  bool allowDynamicResolution = false;
  bool useOcclusionCulling = true;

  Rect pixelRect() const;
  int pixelWidth() const { return Truncate(pixelRect().width); }
  int pixelHeight() const { return Truncate(pixelRect().height); }

  // Each follows the node and the fields above until it is set, and again once it is set to nothing.
  float aspect() const;
  Matrix4 worldToCamera() const;  ///< The camera's space looks down -z.
  Matrix4 projection() const;     ///< Clip z runs from -1 to 1.
  void SetAspect(std::optional<float> aspect) { aspect_ = aspect; }
  void SetWorldToCamera(std::optional<Matrix4> matrix) { worldToCamera_ = matrix; }
  void SetProjection(std::optional<Matrix4> matrix) { projection_ = matrix; }
  Matrix4 cameraToWorld() const { return worldToCamera().inverse(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane, with a direction of length 1.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  /// Draws now, enabled or not, even while another camera is rendering. A camera that is rendering already does not.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override { listed_.Leave(); }

  std::optional<float> aspect_;
  std::optional<Matrix4> worldToCamera_;
  std::optional<Matrix4> projection_;
  StableList<Camera>::Membership listed_;
  friend class Pipeline;
  std::size_t listedAt_ = 0;  ///< Its place among the enabled cameras when they were last put in order.
};

/// Beside a Camera and enabled, it gives that camera another sky than the Environment's.
class SkyBox final : public Component {
 public:
  std::shared_ptr<Material> material;
};

}  // namespace engine
