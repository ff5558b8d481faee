#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

class DirectionalLight;
class Environment;
class Renderer;

/// Turns the scene into pictures: `State<Pipeline>()`. Everything that the game can observe happens whether or not
/// there is a Gpu to draw with.
///
/// The screen is a texture too, which the window shows at the end of the frame. So it can be read at any time and
/// filtered in place, and is the same with a window as without.
class Pipeline {
 public:
  Pipeline();

  // What is enabled. Each joins its own list.
  StableList<Camera> cameras;
  StableList<Drawable> drawables;
  StableList<Renderer> renderers;
  StableList<DirectionalLight> lights;
  StableList<Environment> environments;

  /// It has the Screen's size.
  RenderTexture& screen();
  /// Fills `list` with the enabled cameras, in order of depth.
  void ListCameras(std::vector<Ref<Camera>>& list);
  Camera* currentCamera() const;

  void Render(Camera& camera);
  void DrawLines(std::span<const Vector3> ends, const Material& material);
  /// Draws over the screen, in the order given. The world is the screen in pixels.
  void DrawOverScreen(std::span<const DrawCall> calls);

 private:
  /// A camera that is rendering. It may have others rendered before it is done.
  struct Shot {
    Ref<Camera> camera;
    Shot* outer;
    View view;
    bool takesLines = false;
  };

  void RenderFrame();
  void RenderOverlay();
  void Present();
  void WipeScreen(Gpu& gpu);

  void AnnounceTo(Camera& camera);
  void DrawScene(Gpu& gpu, Shot& shot);
  void DrawShadows(Gpu& gpu, Camera& camera, const DirectionalLight& sun, View& view);
  void DrawSky(Gpu& gpu, const Camera& camera, const Material& sky, View view);
  void Filter(Camera& camera, RenderTexture& picture);
  bool AnyUses(std::span<const DrawList::Entry> entries, ShaderKey keyword) const;
  static void Draw(Gpu& gpu, const View& view, const DrawList& list, std::span<const DrawList::Entry> entries);

  std::shared_ptr<RenderTexture> screen_;
  bool screenIsStale_ = false;  ///< It still shows the last frame.
  Shot* shot_ = nullptr;

  // Kept for their memory. Nothing is called out between filling and drawing them, so nested cameras share them.
  std::vector<Ref<Camera>> dueCameras_;
  DrawList draws_, casters_;
  Mesh lines_;
  Material casterMaterial_;
};

}  // namespace engine
