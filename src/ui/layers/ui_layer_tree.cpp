/*
 * Builds a canvas node below the root for each entry of kLayers and hands windows to them. Init
 * fills canvases_, where AddToLayer looks its layer up, so Init has to run first.
 */
#include "ui/layers/ui_layer_tree.h"

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/events/raycaster.h"
#include "ui/helpers/utils_for_ui.h"

namespace UI::UIFramework {

using namespace engine;

namespace {

/// Nearer the camera with each layer, so that a window's models and effects stand between the layers.
float DepthOf(UILayer layer) {
  // FirstUILayer gets 3200 - 400 = 2800 and TopUILayer 400; the main layer is fixed at 3000, where
  // the formula would give 3190.
  return layer == UILayer::MainUILayer ? 3000 : static_cast<float>(3200 - static_cast<int>(layer));
}

Node& BuildCanvas(const NamedLayer& entry, Node& root) {
  Node& node = CreateWidgetNode(std::string(entry.name), root);
  FillParent(*node.rect());
  node.transform().SetLocalPosition({0, 0, DepthOf(entry.layer)});

  Canvas& canvas = node.AddComponent<Canvas>();
  // The canvas is nested below the root's, so it overrides sorting for its own order to count.
  canvas.overrideSorting = true;
  canvas.sortingOrder = static_cast<int>(entry.layer);
  node.AddComponent<UiRaycaster>();
  return node;
}

}  // namespace

void UILayerTree::Init(Node& root) {
  if (!canvases_.empty()) throw ArgumentError("the UI layers already exist");
  GuiRootCanvas = root;
  for (const NamedLayer& entry : kLayers) canvases_[entry.layer] = BuildCanvas(entry, root);
}

void UILayerTree::AddToLayer(UILayer layer, const Ref<Node>& window) {
  const auto found = canvases_.find(layer);
  if (found == canvases_.end()) {
    throw KeyNotFoundError("there is no UI layer " + std::to_string(static_cast<int>(layer)));
  }
  UtilsForUI::AddChild(found->second, window);
}

}  // namespace UI::UIFramework
