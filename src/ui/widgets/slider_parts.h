#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/world/ui_rect.h"
#include "ui/events/gui_event_handler_base.h"

namespace engine {
class PointerEvent;
class Text;
class UiEvent;
}  // namespace engine

// What the value widgets share: where the pointer lies on their track, and how they show numbers.
namespace UI::SliderParts {

/// Pointer down, pointer up and drag on `target`, each the one listener of its kind through the event relay. They go
/// quiet once `owner` is gone.
void ListenToPress(engine::Node& target, engine::Component& owner, engine::Callback<void()> down,
                   engine::Callback<void()> up, engine::Callback<void(const engine::UiEvent*)> drag);

/// The pointer's x in `rect`'s own space, as the UI camera sees it; 0 without one.
float PointerLocalX(const engine::UiEvent* event, engine::UiRect& rect);
/// The vertical move of this event, in screen units.
float PointerDeltaY(const engine::UiEvent* event);

/// A thumb moves along x only, within the track.
void SetThumbX(engine::UiRect& thumb, float x, float trackWidth);
/// Gives the rectangle this width along its own x, keeping its height.
void SetWidth(engine::UiRect& rect, float width);
/// The float's own text: up to 7 significant digits, no trailing zeros.
std::string FloatText(float value);
void Show(const engine::Ref<engine::Text>& text, const std::string& shown);

}  // namespace UI::SliderParts
