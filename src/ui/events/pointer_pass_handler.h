#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"

namespace Core::Events {

/// Hands the pointer events that reach a covering element on to what lies underneath, so that it swallows none of
/// them: to the nearest object below with a handler in one-layer mode, or to every one of them, front to back.
///
/// A click goes on as a submit and then as a click, which a control acting on both would take twice (the engine's own
/// controls pass over a submit that carries pointer data).
class PointerPassHandler : public engine::Component,
                           public engine::PointerClickHandler,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
 public:
  static constexpr std::string_view POINTER_DOWN = "pointerDown";
  static constexpr std::string_view POINTER_UP = "pointerUp";
  static constexpr std::string_view POINTER_CLICK = "pointerClick";
  static constexpr std::string_view SUBMIT = "submit";
  static constexpr std::string_view BEGIN_DRAG = "beginDrag";
  static constexpr std::string_view DRAG = "drag";
  static constexpr std::string_view END_DRAG = "endDrag";

  bool isPassOneLayer = true;

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  /// The names of the events being passed now, shared by every pass handler: an event that a pass delivers to
  /// another pass handler goes no further.
  struct Busy {
    std::set<std::string, std::less<>> names;
  };

 private:
  template <class Handler, class Data>
  void Pass(std::string_view name, engine::PointerEvent& event, void (Handler::*method)(Data&));
};

}  // namespace Core::Events
