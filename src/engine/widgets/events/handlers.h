#pragma once

#include "engine/core/log.h"
#include "engine/widgets/events/ui_event.h"

// A component takes a kind of event by deriving from its handler. An event goes to the nearest node, from the one that
// was hit upwards, that has an enabled handler of its kind, and reaches all such handlers there.
namespace engine {

/// What every handler is, so that `GetComponent<UiHandler>()` tells whether a node takes any event.
class UiHandler {
 public:
  virtual ~UiHandler() = default;
};

// clang-format off
struct PointerEnterHandler : virtual UiHandler { virtual void OnPointerEnter(PointerEvent& event) = 0; };
struct PointerExitHandler : virtual UiHandler { virtual void OnPointerExit(PointerEvent& event) = 0; };
struct PointerDownHandler : virtual UiHandler { virtual void OnPointerDown(PointerEvent& event) = 0; };
struct PointerUpHandler : virtual UiHandler { virtual void OnPointerUp(PointerEvent& event) = 0; };
struct PointerClickHandler : virtual UiHandler { virtual void OnPointerClick(PointerEvent& event) = 0; };
/// A press on something that can be dragged.
struct PotentialDragHandler : virtual UiHandler { virtual void OnInitializePotentialDrag(PointerEvent& event) = 0; };
// The whole of a drag goes to the node that has the DragHandler.
struct BeginDragHandler : virtual UiHandler { virtual void OnBeginDrag(PointerEvent& event) = 0; };
struct DragHandler : virtual UiHandler { virtual void OnDrag(PointerEvent& event) = 0; };
struct EndDragHandler : virtual UiHandler { virtual void OnEndDrag(PointerEvent& event) = 0; };
struct DropHandler : virtual UiHandler { virtual void OnDrop(PointerEvent& event) = 0; };
struct ScrollHandler : virtual UiHandler { virtual void OnScroll(PointerEvent& event) = 0; };
// These go to the selected node only.
struct SelectHandler : virtual UiHandler { virtual void OnSelect(UiEvent& event) = 0; };
struct UpdateSelectedHandler : virtual UiHandler { virtual void OnUpdateSelected(UiEvent& event) = 0; };
struct DeselectHandler : virtual UiHandler { virtual void OnDeselect(UiEvent& event) = 0; };
struct SubmitHandler : virtual UiHandler { virtual void OnSubmit(UiEvent& event) = 0; };
struct CancelHandler : virtual UiHandler { virtual void OnCancel(UiEvent& event) = 0; };
struct MoveHandler : virtual UiHandler { virtual void OnMove(AxisEvent& event) = 0; };
// clang-format on

template <class Handler>
bool Handles(const Node& node) {
  for (const auto& component : node.components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<const Handler*>(component.get())) return true;
  }
  return false;
}

/// `node` or its nearest ancestor that handles the kind.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> node) {
  while (node && !Handles<Handler>(*node)) node = node->parent();
  return node;
}

/// Delivers to one node, which may be missing: `Send(node, &DragHandler::OnDrag, event)`. A handler's error is logged.
template <class Handler, class Data>
void Send(const Ref<Node>& node, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
  if (!node || !Handles<Handler>(*node)) return;
  for (const Ref<Component>& component : node->GetComponents<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->isActiveAndEnabled()) Guarded([&] { (handler->*method)(event); });
  }
}

/// Delivers to the nearest node that handles the kind, and gives that node.
template <class Handler, class Data>
Ref<Node> Bubble(const Ref<Node>& from, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
  const Ref<Node> target = FindHandler<Handler>(from);
  Send(target, method, event);
  return target;
}

}  // namespace engine
