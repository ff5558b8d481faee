#include "ui/widgets/slider_parts.h"

#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "engine/widgets/events/ui_event.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget.h"
#include "ui/layers/ui_layer_tree.h"

namespace UI::SliderParts {

using namespace engine;

void Listen(Node& target, GuiExtend::GuiEventType type, Callback<void(UiEvent*)> handler) {
  const GuiEventHandlerBase::BaseEvtCallBackFunc::Function call = [handler](Node&, UiEvent* event) { handler(event); };
  GuiEventHandlerBase::AddSingleListener(target, type, call);
}

float PointerLocalX(const UiEvent* event, UiRect& rect) {
  const auto* pointer = dynamic_cast<const PointerEvent*>(event);
  if (!pointer) return 0;
  const Ref<Camera> camera = UI::UIFramework::UILayerTree::UICamera();
  if (!camera) return 0;
  return ScreenToLocal(rect, pointer->position, camera).value_or(Vector2()).x;
}

float PointerDeltaY(const UiEvent* event) {
  const auto* pointer = dynamic_cast<const PointerEvent*>(event);
  return pointer ? pointer->delta.y : 0;
}

void SetThumbX(UiRect& thumb, float x, float trackWidth) {
  thumb.SetAnchoredPosition({Clamp(x, 0, trackWidth), thumb.anchoredPosition().y});
}

void SetWidth(UiRect& rect, float width) { rect.SetSize(0, width); }

std::string FloatText(float value) { return ToText(Value(value)); }

void Show(const Ref<engine::Text>& text, const std::string& shown) {
  if (text) text->SetText(shown);
}

}  // namespace UI::SliderParts
