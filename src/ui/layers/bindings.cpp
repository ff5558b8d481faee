/*
 * Describes the UI layers, the screen measures and the background fitter to a type registry under
 * their dotted names. The calls pair a string with a member or a lambda and build no canvas or
 * widget themselves. The layer tree and the measures are reached through a static Instance,
 * whereas the fitter is a component over Widget.
 */
#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "ui/layers/resolution_fitter.h"
#include "ui/layers/ui_global.h"
#include "ui/layers/ui_layer_tree.h"

using namespace engine;
using namespace UI::UIFramework;

void UI::RegisterLayerTypes(Types& types) {
  Description<UILayer> layers = types.Enum<UILayer>("UI.UIFramework.UILayer");
  // Walking kLayers, the table UILayerTree::Init builds its canvases from, keeps names and
  // canvases in step: a layer added there appears in both. FirstUILayer is registered with the
  // value 400.
  for (const auto& [layer, name] : kLayers) layers.Constant(name, layer);

  // UICamera is static in C++, so a lambda that ignores its tree turns it into an instance
  // property.
  types.Class<UILayerTree>("UI.UIFramework.UILayerTree")
      .StaticProperty("Instance", &UILayerTree::Instance)
      .Property("GuiRootCanvas", &UILayerTree::GuiRootCanvas)
      .Method("Init", &UILayerTree::Init)
      .Method("AddToLayer", &UILayerTree::AddToLayer)
      .Method("BlurLayer", &UILayerTree::BlurLayer)
      .ReadOnly("UICamera", [](UILayerTree&) { return UILayerTree::UICamera(); });

  // ScaleFactor, RealWidth and RealHeight are functions bound as properties: a read works them out
  // from the canvas and the screen of that moment.
  types.Class<UIGlobal>("UI.UIFramework.UIGlobal")
      .StaticProperty("Instance", &UIGlobal::Instance)
      .Property("standardScreenWidth", &UIGlobal::standardScreenWidth)
      .Property("standardScreenHeight", &UIGlobal::standardScreenHeight)
      .Property("iphoneXScreenWidth", &UIGlobal::iphoneXScreenWidth)
      .Property("iphoneXScreenHeight", &UIGlobal::iphoneXScreenHeight)
      .Property("aspectRatio", &UIGlobal::aspectRatio)
      .Property("iphoneXAspectRatio", &UIGlobal::iphoneXAspectRatio)
      .Property("IphoneXSafeAreaLeft", &UIGlobal::IphoneXSafeAreaLeft)
      .Property("IphoneXSafeAreaRight", &UIGlobal::IphoneXSafeAreaRight)
      .Property("IsIphoneX", &UIGlobal::IsIphoneX)
      .Property("IsIpad", &UIGlobal::IsIpad)
      .Property("ScaleFactor", &UIGlobal::ScaleFactor)
      .Property("RealWidth", &UIGlobal::RealWidth)
      .Property("RealHeight", &UIGlobal::RealHeight)
      .Method("IsIphoneXDevice", &UIGlobal::IsIphoneXDevice)
      .Method("CalculateClosedSquareRatioViewportRect", &UIGlobal::CalculateClosedSquareRatioViewportRect);

  types.Enum<ResolutionFitterType>("UI.UIFramework.ResolutionFitterType")
      .Constant("Stretch", ResolutionFitterType::Stretch)
      .Constant("StretchWidth", ResolutionFitterType::StretchWidth)
      .Constant("StretchHeight", ResolutionFitterType::StretchHeight)
      .Constant("AspectRatioFit", ResolutionFitterType::AspectRatioFit);
  types.Component<ResolutionFitter, Widget>("UI.UIFramework.ResolutionFitter")
      .Member("fitterType", &ResolutionFitter::fitterType);
}
