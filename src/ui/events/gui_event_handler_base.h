#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/delegate.h"
#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"

namespace GuiExtend {

/// The kinds of event a listener can be added for. Those without a relay delegate are accepted and store nothing.
enum class GuiEventType {
  ON_POINTER_ENTER = 0,
  ON_POINTER_EXIT = 1,
  ON_POINTER_DOWN = 2,
  ON_POINTER_UP = 3,
  ON_POINTER_CLICK = 4,
  ON_POINTER_DOUBLE_CLICK = 5,
  ON_BEGIN_DRAG = 6,
  ON_DRAG = 7,
  ON_END_DRAG = 8,
  ON_SCROLL = 9,
  ON_UPDATE_SELECTED = 10,
  ON_DESELECT = 11,
  ON_MOVE = 12,
  ON_SUBMIT = 13,
  ON_CANCEL = 14,
  ON_END_EDIT = 15,
  ON_VALUE_CHANGE = 16,
  DEFAULT = 17,
};

}  // namespace GuiExtend

/// Relays the events that reach its node to one delegate per kind, so that scripts, which implement no handlers, can
/// listen to any UI object. The listener calls below add it to their target on demand.
///
/// The class-wide maps remember which adapter was attached for which listener, per object and kind, so that
/// `RemoveListener` takes away exactly the one that `AddListener` put there.
class GuiEventHandlerBase : public engine::Component,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerClickHandler,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler,
                            public engine::DropHandler,
                            public engine::ScrollHandler,
                            public engine::UpdateSelectedHandler,
                            public engine::DeselectHandler,
                            public engine::MoveHandler,
                            public engine::SubmitHandler,
                            public engine::CancelHandler {
 public:
  using GuiEventType = GuiExtend::GuiEventType;
  /// The event data may be missing, as when a click is simulated.
  using PointerEvetCallBackFunc = engine::Delegate<engine::Node&, engine::PointerEvent*>;
  using BaseEvtCallBackFunc = engine::Delegate<engine::Node&, engine::UiEvent*>;
  using AxisEvtCallBackFunc = engine::Delegate<engine::Node&, engine::AxisEvent*>;
  /// A script function, or any listener, as the maps know it.
  using ListenerFunc = engine::Callback<void(engine::Node&, engine::UiEvent*)>;

  PointerEvetCallBackFunc onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
      onPointerDoubleClick, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
  BaseEvtCallBackFunc onUpdateSelected, onDeselect;
  AxisEvtCallBackFunc onMove;
  BaseEvtCallBackFunc onSubmit, onCancel;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnDrop(engine::PointerEvent& event) override;
  void OnScroll(engine::PointerEvent& event) override;
  void OnUpdateSelected(engine::UiEvent& event) override;
  void OnDeselect(engine::UiEvent& event) override;
  void OnMove(engine::AxisEvent& event) override;
  void OnSubmit(engine::UiEvent& event) override;
  void OnCancel(engine::UiEvent& event) override;

  /// The node's relay, added when it has none.
  static GuiEventHandlerBase& Of(engine::Node& target);

  /// `func` becomes the only listener of that kind. A missing target does nothing.
  static void AddSingleListener(const engine::Ref<engine::Node>& target, GuiEventType type,
                                const BaseEvtCallBackFunc& func);
  /// `func` runs after the kind's other listeners, or before them with `addToHead`. When `func` was registered with
  /// `RegLuaFunc`, the adapter is remembered for `RemoveListener` on this target and kind.
  static void AddListener(const engine::Ref<engine::Node>& target, GuiEventType type, const BaseEvtCallBackFunc& func,
                          bool addToHead);
  /// Remembers that `wrapper` stands for the listener `f`, until it is attached.
  static void RegLuaFunc(const ListenerFunc& f, const BaseEvtCallBackFunc& wrapper);
  /// Records `stored` as the latest adapter of the listener that `wrapper` stands for, and forgets the wrapper.
  static void UpdateRegLuaFunc(const BaseEvtCallBackFunc& wrapper, const BaseEvtCallBackFunc& stored);
  /// Takes away the adapter that `AddListener` attached for `f` on this target and kind; the others stay.
  static void RemoveListener(const engine::Ref<engine::Node>& target, GuiEventType type, const ListenerFunc& f);

  /// Kept for the scripts; clicks are left to them.
  static void PlayClickSound(const engine::Ref<engine::Node>&) {}

 protected:
  /// `wrapper` stands for the listener `f`, as `RegLuaFunc` and `AddListener` would record it, without the look-up.
  static void AddListenerOf(const engine::Ref<engine::Node>& target, GuiEventType type, const ListenerFunc& f,
                            const ListenerFunc& wrapper, bool addToHead);

 private:
  template <class Data>
  void Relay(const engine::Delegate<engine::Node&, Data*>& delegate, Data& event);
};
