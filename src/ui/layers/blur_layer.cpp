// The blurred background of UILayerTree, which reaches for the cameras of the scene.
#include "aquarium/fronts/tankora_manager.h"
#include "engine/widgets/graphics/image.h"
#include "scene/camera/camera_manager.h"
#include "scene/capture/grab_screen.h"
#include "ui/layers/ui_layer_tree.h"

namespace UI::UIFramework {

using namespace engine;
using Game::CameraX::CameraManager;
using Game::CameraX::ImageEffect::GrabScreen;

namespace {

/// The fishing camera while the fishing view has one, else the aquarium's while it shows its own, else the scene
/// camera.
Ref<Camera> GrabbingCamera() {
  if (!CameraManager::Exists()) return nullptr;
  const CameraManager& cameras = CameraManager::Instance();
  if (cameras.FishCamera()) return cameras.FishCamera();
  const Ref<Camera> scene = cameras.SceneCamera();
  if (Tankora::TankoraManager::Exists()) {
    const Ref<Camera> aquarium = Tankora::TankoraManager::Instance().TankoraCamera();
    if (aquarium && aquarium != scene) return aquarium;
  }
  return scene;
}

GrabScreen& GrabOn(Camera& camera) {
  if (const Ref<GrabScreen> grab = camera.node().GetComponent<GrabScreen>()) return *grab;
  GrabScreen& grab = camera.node().AddComponent<GrabScreen>();
  grab.InitShader();
  return grab;
}

RawImage& BackgroundOf(Node& canvas) {
  if (const Ref<RawImage> image = canvas.GetComponent<RawImage>()) return *image;
  RawImage& image = canvas.AddComponent<RawImage>();
  image.raycastTarget = false;
  return image;
}

}  // namespace

Ref<Camera> UILayerTree::UICamera() { return CameraManager::Exists() ? CameraManager::Instance().UICamera() : nullptr; }

void UILayerTree::BlurLayer(UILayer layer, bool enable, float size, bool isShowUi) {
  const auto found = canvases_.find(layer);
  if (found == canvases_.end() || !found->second) return;
  const Ref<Camera> camera = GrabbingCamera();
  if (!camera) return;
  GrabScreen& grab = GrabOn(*camera);

  const Ref<Node> target = isShowUi ? canvases_.at(UILayer::MainUILayer) : found->second;
  if (!target) return;
  RawImage& background = BackgroundOf(*target);
  grab.SetEnable(enable, target, size);
  background.SetTexture(GrabScreen::RT());
  // Another window may still hold the picture; it stays until the last one lets it go.
  if (GrabScreen::IsExistBlurCanvas(target)) {
    if (enable && !background.enabled()) background.SetEnabled(true);
  } else {
    background.SetEnabled(enable);
  }
}

}  // namespace UI::UIFramework
