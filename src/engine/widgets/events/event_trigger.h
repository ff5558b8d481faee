/*
 * Funnels the callbacks of the handler interfaces into one Raise, tagged with a Kind. Listeners
 * come from two places: `wires`, filled in as data, and the events that On() hands out to code.
 * Both are looked up by kind whenever a callback arrives.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/events/handlers.h"
#include "engine/world/wired_call.h"

namespace engine {

/// Calls listeners for any kind of event. It handles every kind, so none bubbles past its node.
class EventTrigger final : public Component,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PotentialDragHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler,
                           public DropHandler,
                           public ScrollHandler,
                           public SelectHandler,
                           public UpdateSelectedHandler,
                           public DeselectHandler,
                           public SubmitHandler,
                           public CancelHandler,
                           public MoveHandler {
 public:
  // Each kind has one override below that raises it, so a new kind needs its handler base and
  // override too.
  enum class Kind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    UpdateSelected,
    Deselect,
    Submit,
    Cancel,
    Move,
  };

  /// A handler that the template wires up. It is called without arguments.
  struct Wire {
    Kind kind = Kind::PointerClick;
    WiredCall call;
  };
  // Several entries may share a kind; they run in the order of this list.
  std::vector<Wire> wires;

  // Creates the event if the kind has none yet. The reference stays good while the trigger lives,
  // because std::map does not move its elements when others are added and none is erased here.
  Event<UiEvent&>& On(Kind kind) { return events_[kind]; }

 private:
  // The overrides are private but still reachable through the public handler bases. Pointer events
  // are passed on as UiEvent&, so a listener that needs the position must cast back to
  // PointerEvent.
  void OnPointerEnter(PointerEvent& event) override { Raise(Kind::PointerEnter, event); }
  void OnPointerExit(PointerEvent& event) override { Raise(Kind::PointerExit, event); }
  void OnPointerDown(PointerEvent& event) override { Raise(Kind::PointerDown, event); }
  void OnPointerUp(PointerEvent& event) override { Raise(Kind::PointerUp, event); }
  void OnPointerClick(PointerEvent& event) override { Raise(Kind::PointerClick, event); }
  void OnInitializePotentialDrag(PointerEvent& event) override { Raise(Kind::PotentialDrag, event); }
  void OnBeginDrag(PointerEvent& event) override { Raise(Kind::BeginDrag, event); }
  void OnDrag(PointerEvent& event) override { Raise(Kind::Drag, event); }
  void OnEndDrag(PointerEvent& event) override { Raise(Kind::EndDrag, event); }
  void OnDrop(PointerEvent& event) override { Raise(Kind::Drop, event); }
  void OnScroll(PointerEvent& event) override { Raise(Kind::Scroll, event); }
  void OnSelect(UiEvent& event) override { Raise(Kind::Select, event); }
  void OnUpdateSelected(UiEvent& event) override { Raise(Kind::UpdateSelected, event); }
  void OnDeselect(UiEvent& event) override { Raise(Kind::Deselect, event); }
  void OnSubmit(UiEvent& event) override { Raise(Kind::Submit, event); }
  void OnCancel(UiEvent& event) override { Raise(Kind::Cancel, event); }
  // The object behind the UiEvent& is an AxisEvent here, not a PointerEvent as for the pointer
  // kinds.
  void OnMove(AxisEvent& event) override { Raise(Kind::Move, event); }

  void Raise(Kind kind, UiEvent& event);

  // Holds just the kinds that On() was asked for. Raise looks them up with find, so raising a kind
  // adds no entry.
  std::map<Kind, Event<UiEvent&>> events_;
};

}  // namespace engine
