#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The space of an eye at that pose. It looks down -z.
Matrix4 WorldToView(Vector3 position, Quaternion rotation);

/// What a camera and a projector have in common.
struct Lens {
  bool orthographic;
  float orthographicSize, fieldOfView, aspect, nearPlane, farPlane;

  Matrix4 projection() const;
};

/// A rectangle of whole pixels.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;

  static PixelArea Of(Rect rect);
  static PixelArea Of(const Texture& texture) { return {0, 0, texture.width(), texture.height()}; }

  bool empty() const { return width <= 0 || height <= 0; }
  bool LiesInside(const Texture& texture) const;
  bool operator==(const PixelArea&) const = default;
};

/// What every shader can read about the picture being drawn. shaders/snippets/common.glsl says what each means.
struct ViewUniforms {
  Matrix4 worldToClip, worldToView, clipToView, worldToShadow;
  Vector3 eyePosition;
  Vector2 targetSize;
  float time = 0;

  Vector3 sunDirection = Vector3::Up();
  Color sunColor = Color::Black();
  float highlights = 0;
  float shadowStrength = 0;
  Color ambientSky, ambientGround;
  Color fogColor;
  Vector2 fogRamp;
};

/// Where draws go, and how they are seen.
struct View {
  enum class Kind {
    Scene,
    Sky,     ///< Both faces, behind everything, leaving the depth alone.
    Flat,    ///< Both faces, without depth.
    Shadow,  ///< Into the shadow map, in place of `target`.
  };

  /// The whole of `target`, with x and y of the world from `area` spread across it.
  static View Flat(RenderTexture& target, Rect area);

  void Look(const Matrix4& worldToView, const Matrix4& projection);

  Kind kind = Kind::Scene;
  RenderTexture* target = nullptr;
  PixelArea viewport;
  ViewUniforms uniforms;
  bool hasShadows = false;
  bool hasSceneDepth = false;
};

}  // namespace engine
