#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/core/context.h"
#include "engine/world/node.h"

namespace engine {
class Camera;
}

namespace UI::UIFramework {

/// The node of the first scene that holds the root canvas.
inline constexpr std::string_view kRootCanvasName = "GuiRootCanvas";

/// The value is the sorting order of the layer's canvas.
enum class UILayer {
  MainUILayer = 10,
  FirstUILayer = 400,
  SecondUILayer = 800,
  ThirdUILayer = 1200,
  TipsUILayer = 1600,
  GuideUILayer = 2400,
  TopUILayer = 2800,
};

struct NamedLayer {
  UILayer layer;
  std::string_view name;
};

/// From back to front.
inline constexpr std::array<NamedLayer, 7> kLayers{{
    {UILayer::MainUILayer, "MainUILayer"},
    {UILayer::FirstUILayer, "FirstUILayer"},
    {UILayer::SecondUILayer, "SecondUILayer"},
    {UILayer::ThirdUILayer, "ThirdUILayer"},
    {UILayer::TipsUILayer, "TipsUILayer"},
    {UILayer::GuideUILayer, "GuideUILayer"},
    {UILayer::TopUILayer, "TopUILayer"},
}};

/// The seven canvases, below the root canvas, that all windows live in.
class UILayerTree : public engine::Object {
 public:
  static UILayerTree& Instance() { return engine::State<UILayerTree>(); }

  engine::Ref<engine::Node> GuiRootCanvas;

  /// Builds the layers. A second call throws an ArgumentError and changes nothing.
  void Init(engine::Node& root);
  /// Throws a KeyNotFoundError before `Init`, and for a number that is no layer.
  void AddToLayer(UILayer layer, const engine::Ref<engine::Node>& window);
  /// The camera rig's UI camera; none before the rig exists.
  static engine::Ref<engine::Camera> UICamera();
  /// Lays the blurred, frozen picture of the scene behind a layer, or takes it away. Several windows may ask for it:
  /// the picture goes when the last of them lets it go. Nothing happens for a layer that has no canvas.
  void BlurLayer(UILayer layer, bool enable, float size, bool isShowUi);

 private:
  std::map<UILayer, engine::Ref<engine::Node>> canvases_;
};

}  // namespace UI::UIFramework
