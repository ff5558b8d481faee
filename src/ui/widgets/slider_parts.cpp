/*
 * Routes pointer events from a node to a component's callbacks, turns pointer events into track
 * coordinates, and applies values to thumbs, bars and texts. ListenToPress registers its three
 * handlers through one helper, which carries the check on the owner. The two pointer readers
 * answer 0 for an event that is not a pointer event, so callers can use the result without a test
 * of their own.
 */
#include "ui/widgets/slider_parts.h"

#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "engine/widgets/events/ui_event.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget.h"
#include "ui/layers/ui_layer_tree.h"

namespace UI::SliderParts {

using namespace engine;

namespace {

void Listen(Node& target, GuiExtend::GuiEventType type, const Ref<Component>& owner,
            Callback<void(const UiEvent*)> handler) {
  // The owner is tested when the event arrives, not at registration, so a handler that captured
  // the owner's `this` is not run after the owner is gone.
  const GuiEventHandlerBase::BaseEvtCallBackFunc::Function call = [owner, handler](Node&, UiEvent* event) {
    if (owner) handler(event);
  };
  GuiEventHandlerBase::AddSingleListener(target, type, call);
}

}  // namespace

void ListenToPress(Node& target, Component& owner, Callback<void()> down, Callback<void()> up,
                   Callback<void(const UiEvent*)> drag) {
  using enum GuiExtend::GuiEventType;
  const Ref<Component> alive = owner;
  Listen(target, ON_POINTER_DOWN, alive, [down](const UiEvent*) { down(); });
  Listen(target, ON_POINTER_UP, alive, [up](const UiEvent*) { up(); });
  Listen(target, ON_DRAG, alive, std::move(drag));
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
  // On a track 200 wide, an x of 250 lands on 200 and one of -5 on 0.
  thumb.SetAnchoredPosition({Clamp(x, 0, trackWidth), thumb.anchoredPosition().y});
}

void SetWidth(UiRect& rect, float width) { rect.SetSize(0, width); }

std::string FloatText(float value) { return ToText(Value(value)); }

void Show(const Ref<engine::Text>& text, const std::string& shown) {
  if (text) text->SetText(shown);
}

}  // namespace UI::SliderParts
