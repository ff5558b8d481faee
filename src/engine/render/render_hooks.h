#pragma once

// Interfaces by which a component takes part in rendering. Each is called only while the component is active and
// enabled, and with drawing off too. An error is logged and ends only that call.
namespace engine {

class Camera;
class RenderTexture;

/// For a component beside a Renderer.
class BeforeDrawn {
 public:
  /// `camera` sees the renderer and has drawn nothing yet. Other cameras may be rendered from here.
  virtual void OnBeforeDrawn(Camera& camera) = 0;

 protected:
  ~BeforeDrawn() = default;
};

/// For a component beside a Camera.
class AfterCamera {
 public:
  /// The camera has drawn the scene and not yet run its image filters. `DrawLines` (graphics.h) works here.
  virtual void OnAfterCamera(Camera& camera) = 0;

 protected:
  ~AfterCamera() = default;
};

/// For a component beside a Camera. Filters run in the order of the components, each on the result of the last.
class ImageFilter {
 public:
  /// If nothing is drawn into `destination`, the picture stays as it is, at no cost.
  virtual void OnFilterImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ~ImageFilter() = default;
};

}  // namespace engine
