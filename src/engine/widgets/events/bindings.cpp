/*
 * Registers the event objects, the input components and EventTrigger with the type registry, under
 * their `Engine.` names. State that belongs to UiEvents is exposed as static members of
 * EventSystem, which has none of its own.
 */
#include "engine/widgets/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/widgets/events/event_system.h"
#include "engine/widgets/events/event_trigger.h"
#include "engine/widgets/events/raycaster.h"

namespace engine {
namespace {

// Reduces each hit to its node and keeps the order that RaycastUi gives. The result is empty when
// nothing is hit.
std::vector<Ref<Node>> NodesAt(Vector2 screenPoint) {
  std::vector<Ref<Node>> nodes;
  for (const UiHit& hit : RaycastUi(screenPoint)) nodes.push_back(hit.node);
  return nodes;
}

}  // namespace

void RegisterEventTypes(Types& types) {
  types.Class<UiEvent>("Engine.UiEvent").Constructor<>();
  types.Class<AxisEvent, UiEvent>("Engine.AxisEvent").Constructor<>().Property("direction", &AxisEvent::direction);
  // What describes the press and its target is read-only, while the plain pointer values can be
  // written. `hitNode` and `pressNode` reach into the hit records and hand out just the node.
  types.Class<PointerEvent, UiEvent>("Engine.PointerEvent")
      .Constructor<>()
      .Property("pointerId", &PointerEvent::pointerId)
      .Property("button", &PointerEvent::button)
      .Property("position", &PointerEvent::position)
      .Property("delta", &PointerEvent::delta)
      .Property("pressPosition", &PointerEvent::pressPosition)
      .Property("scrollDelta", &PointerEvent::scrollDelta)
      .Property("dragging", &PointerEvent::dragging)
      .Property("useDragThreshold", &PointerEvent::useDragThreshold)
      .Property("clickCount", &PointerEvent::clickCount)
      .ReadOnly("pressed", &PointerEvent::pressed)
      .ReadOnly("dragged", &PointerEvent::dragged)
      .ReadOnly("pressCamera", &PointerEvent::pressCamera)
      .ReadOnly("hitNode", [](PointerEvent& self) { return self.hit.node; })
      .ReadOnly("pressNode", [](PointerEvent& self) { return self.pressHit.node; });

  types.Component<UiRaycaster, Widget>("Engine.UiRaycaster")
      .Member("ignoreReversedGraphics", &UiRaycaster::ignoreReversedGraphics);
  // These members are static because they act on the shared UiEvents state rather than on one
  // component. A change to `dragThreshold` or `selected` therefore holds whichever EventSystem is
  // present.
  types.Component<EventSystem>("Engine.EventSystem")
      .StaticState("dragThreshold", &UiEvents::dragThreshold)
      .StaticProperty(
          "selected", [] { return State<UiEvents>().selected(); },
          [](const Ref<Node>& node) { State<UiEvents>().Select(node); })
      .Static("IsPointerOverUi", [](int fingerId) { return State<UiEvents>().IsPointerOverUi(fingerId); }, {0})
      .Static("RaycastAll", &NodesAt);
  // This type and the next have no members to register: enabling or disabling the component is
  // what opens or shuts its input source.
  types.Component<TouchInput>("Engine.TouchInput");
  types.Component<DesktopInput>("Engine.DesktopInput");

  using Kind = EventTrigger::Kind;
  // The names are spelled out by hand, so a kind added to EventTrigger::Kind needs a line here as
  // well to be known by name.
  types.Enum<Kind>("Engine.UiEventKind")
      .Constant("PointerEnter", Kind::PointerEnter)
      .Constant("PointerExit", Kind::PointerExit)
      .Constant("PointerDown", Kind::PointerDown)
      .Constant("PointerUp", Kind::PointerUp)
      .Constant("PointerClick", Kind::PointerClick)
      .Constant("PotentialDrag", Kind::PotentialDrag)
      .Constant("BeginDrag", Kind::BeginDrag)
      .Constant("Drag", Kind::Drag)
      .Constant("EndDrag", Kind::EndDrag)
      .Constant("Drop", Kind::Drop)
      .Constant("Scroll", Kind::Scroll)
      .Constant("Select", Kind::Select)
      .Constant("UpdateSelected", Kind::UpdateSelected)
      .Constant("Deselect", Kind::Deselect)
      .Constant("Submit", Kind::Submit)
      .Constant("Cancel", Kind::Cancel)
      .Constant("Move", Kind::Move);
  // The element type of the `wires` field registered below, made of a kind and the call to run for
  // it.
  types.Record<EventTrigger::Wire>("Engine.EventWire")
      .Field("kind", &EventTrigger::Wire::kind)
      .Field("call", &EventTrigger::Wire::call);
  types.Component<EventTrigger>("Engine.EventTrigger")
      .Field("wires", &EventTrigger::wires)
      .Method("On", [](EventTrigger& self, Kind kind) {
        // On() creates the event at the first request, so a view can be had for a kind that has no
        // listeners yet. The view is given the trigger as well as the event.
        return std::make_shared<EventViewOf<UiEvent&>>(self, self.On(kind));
      });
}

}  // namespace engine
