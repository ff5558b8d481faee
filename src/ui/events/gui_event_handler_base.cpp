#include "ui/events/gui_event_handler_base.h"

#include <algorithm>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/context.h"
#include "engine/world/node.h"

using namespace engine;
using GuiExtend::GuiEventType;

namespace {

using PointerFunc = GuiEventHandlerBase::PointerEvetCallBackFunc;
using BaseFunc = GuiEventHandlerBase::BaseEvtCallBackFunc;
using AxisFunc = GuiEventHandlerBase::AxisEvtCallBackFunc;
using ListenerFunc = GuiEventHandlerBase::ListenerFunc;

/// An adapter as its slot holds it.
using Adapter = std::variant<PointerFunc::Function, BaseFunc::Function, AxisFunc::Function>;

/// Where an adapter was attached: the target's lifetime, the kind, the listener.
using Attachment = std::tuple<const void*, GuiEventType, CallbackIdentity>;

struct AttachmentHash {
  std::size_t operator()(const Attachment& where) const {
    const auto& [target, type, listener] = where;
    std::size_t hash = CallbackIdentityHash()(listener);
    hash = hash * 31 + std::hash<const void*>()(target);
    return hash * 31 + static_cast<std::size_t>(type);
  }
};

struct Attached {
  Lifetime target;  ///< Held, so that no other object takes the key while the entry is there.
  Adapter adapter;
};

/// What is known of a listener: what the scripts last stored for it, and how many attachments it has.
struct Known {
  BaseFunc stored;
  std::size_t attachments = 0;
};

struct Listeners {
  std::unordered_map<CallbackIdentity, Known, CallbackIdentityHash> functions;
  /// Wrapper (by its calls) to the listener it stands for, until it is attached.
  std::map<std::vector<CallbackIdentity>, ListenerFunc> wrappers;
  std::unordered_map<Attachment, Attached, AttachmentHash> attached;
  /// The destroyed targets are looked for once the attachments have grown to this many, twice as many as the last
  /// look left, so that looking costs a constant for each addition.
  std::size_t nextLook = 0;
};

Listeners& Maps() { return State<Listeners>(); }

/// A wrapper as the maps know it: equal delegates make equal calls.
std::vector<CallbackIdentity> CallsOf(const BaseFunc& wrapper) {
  std::vector<CallbackIdentity> calls;
  for (const auto& call : wrapper.calls()) calls.push_back(call.identity());
  return calls;
}

void Attach(Listeners& maps, const Attachment& where, Attached what) {
  const auto [entry, added] = maps.attached.insert_or_assign(where, std::move(what));
  if (added) ++maps.functions[std::get<2>(where)].attachments;
}

/// Lets go of the attachment, and of its listener when that is attached nowhere else: each holds a script function,
/// and with it whatever that function refers to.
using AttachedEntry = decltype(Listeners::attached)::iterator;

AttachedEntry Detach(Listeners& maps, AttachedEntry entry) {
  const CallbackIdentity listener = std::get<2>(entry->first);
  const auto next = maps.attached.erase(entry);
  const auto known = maps.functions.find(listener);
  if (known != maps.functions.end() && --known->second.attachments == 0) maps.functions.erase(known);
  return next;
}

/// Lets go of the adapters of destroyed targets.
void ForgetDestroyedTargets(Listeners& maps) {
  if (maps.attached.size() < maps.nextLook) return;
  for (auto entry = maps.attached.begin(); entry != maps.attached.end();) {
    entry = entry->second.target.alive() ? std::next(entry) : Detach(maps, entry);
  }
  maps.nextLook = std::max<std::size_t>(2 * maps.attached.size(), 1);
}

/// The adapter, in the kind of the slot, that calls `func` with the event as base data. `func` is a delegate, or the
/// one callback that a listener's wrapper is, which needs no list of its own.
template <class Data, class Func>
typename Delegate<Node&, Data*>::Function Adapt(const Func& func) {
  return [func](Node& node, Data* event) { func(node, event); };
}

template <class Data>
void Place(Delegate<Node&, Data*>& slot, const typename Delegate<Node&, Data*>::Function& adapter, int place) {
  if (place == 0) slot = adapter;
  if (place < 0) slot.Prepend(adapter);
  if (place > 0) slot.Append(adapter);
}

}  // namespace

template <class Data>
void GuiEventHandlerBase::Relay(const Delegate<Node&, Data*>& delegate, Data& event) {
  if (delegate) delegate(node(), &event);
}

void GuiEventHandlerBase::OnPointerEnter(PointerEvent& event) { Relay(onPointerEnter, event); }
void GuiEventHandlerBase::OnPointerExit(PointerEvent& event) { Relay(onPointerExit, event); }
void GuiEventHandlerBase::OnPointerDown(PointerEvent& event) { Relay(onPointerDown, event); }
void GuiEventHandlerBase::OnPointerUp(PointerEvent& event) { Relay(onPointerUp, event); }
void GuiEventHandlerBase::OnPointerClick(PointerEvent& event) { Relay(onPointerClick, event); }
void GuiEventHandlerBase::OnBeginDrag(PointerEvent& event) { Relay(onBeginDrag, event); }
void GuiEventHandlerBase::OnDrag(PointerEvent& event) { Relay(onDrag, event); }
void GuiEventHandlerBase::OnEndDrag(PointerEvent& event) { Relay(onEndDrag, event); }
void GuiEventHandlerBase::OnDrop(PointerEvent& event) { Relay(onDrop, event); }
void GuiEventHandlerBase::OnScroll(PointerEvent& event) { Relay(onScroll, event); }
void GuiEventHandlerBase::OnUpdateSelected(UiEvent& event) { Relay(onUpdateSelected, event); }
void GuiEventHandlerBase::OnDeselect(UiEvent& event) { Relay(onDeselect, event); }
void GuiEventHandlerBase::OnMove(AxisEvent& event) { Relay(onMove, event); }
void GuiEventHandlerBase::OnSubmit(UiEvent& event) { Relay(onSubmit, event); }
void GuiEventHandlerBase::OnCancel(UiEvent& event) { Relay(onCancel, event); }

GuiEventHandlerBase& GuiEventHandlerBase::Of(Node& target) { return target.GetOrAddComponent<GuiEventHandlerBase>(); }

namespace {

/// The slot of a kind, or none.
template <class Visit>
bool WithSlot(GuiEventHandlerBase& relay, GuiEventType type, Visit visit) {
  using enum GuiEventType;
  switch (type) {
    case ON_POINTER_ENTER: return visit(relay.onPointerEnter), true;
    case ON_POINTER_EXIT: return visit(relay.onPointerExit), true;
    case ON_POINTER_DOWN: return visit(relay.onPointerDown), true;
    case ON_POINTER_UP: return visit(relay.onPointerUp), true;
    case ON_POINTER_CLICK: return visit(relay.onPointerClick), true;
    case ON_BEGIN_DRAG: return visit(relay.onBeginDrag), true;
    case ON_DRAG: return visit(relay.onDrag), true;
    case ON_END_DRAG: return visit(relay.onEndDrag), true;
    case ON_SCROLL: return visit(relay.onScroll), true;
    case ON_UPDATE_SELECTED: return visit(relay.onUpdateSelected), true;
    case ON_DESELECT: return visit(relay.onDeselect), true;
    case ON_MOVE: return visit(relay.onMove), true;
    case ON_SUBMIT: return visit(relay.onSubmit), true;
    case ON_CANCEL: return visit(relay.onCancel), true;
    default: return false;
  }
}

template <class Data>
constexpr Data* DataOf(const Delegate<Node&, Data*>&) {
  return nullptr;
}

/// Builds `func`'s adapter for the kind's slot and puts it there.
template <class Func>
std::optional<Adapter> Attach(GuiEventHandlerBase& relay, GuiEventType type, const Func& func, int place) {
  std::optional<Adapter> made;
  WithSlot(relay, type, [&](auto& slot) {
    using Data = std::remove_pointer_t<decltype(DataOf(slot))>;
    const typename Delegate<Node&, Data*>::Function adapter = Adapt<Data>(func);
    Place(slot, adapter, place);
    made = adapter;
  });
  return made;
}

/// Records that `adapter` stands for `listener` on this target and kind. The attachment holds the adapter, and with
/// it the listener, for as long as the listener is known.
void Remember(Listeners& maps, Node& target, GuiEventType type, const ListenerFunc& listener, const Adapter& adapter) {
  Attach(maps, {target.lifetime().key(), type, listener.identity()}, {target.lifetime(), adapter});
}

}  // namespace

void GuiEventHandlerBase::AddSingleListener(const Ref<Node>& target, GuiEventType type,
                                            const BaseEvtCallBackFunc& func) {
  if (target) Attach(Of(*target), type, func, 0);
}

void GuiEventHandlerBase::AddListener(const Ref<Node>& target, GuiEventType type, const BaseEvtCallBackFunc& func,
                                      bool addToHead) {
  if (!target) return;
  const std::optional<Adapter> adapter = Attach(Of(*target), type, func, addToHead ? -1 : 1);
  if (!adapter) return;

  Listeners& maps = Maps();
  ForgetDestroyedTargets(maps);
  const auto wrapper = maps.wrappers.find(CallsOf(func));
  if (wrapper == maps.wrappers.end()) return;
  const ListenerFunc listener = wrapper->second;
  maps.wrappers.erase(wrapper);
  Remember(maps, *target, type, listener, *adapter);
}

void GuiEventHandlerBase::AddListenerOf(const Ref<Node>& target, GuiEventType type, const ListenerFunc& f,
                                        const ListenerFunc& wrapper, bool addToHead) {
  if (!target) return;
  const std::optional<Adapter> adapter = Attach(Of(*target), type, wrapper, addToHead ? -1 : 1);
  if (!adapter) return;
  Listeners& maps = Maps();
  ForgetDestroyedTargets(maps);
  Remember(maps, *target, type, f, *adapter);
}

void GuiEventHandlerBase::RegLuaFunc(const ListenerFunc& f, const BaseEvtCallBackFunc& wrapper) {
  Listeners& maps = Maps();
  maps.functions.try_emplace(f.identity(), Known{wrapper});
  maps.wrappers.try_emplace(CallsOf(wrapper), f);
}

void GuiEventHandlerBase::UpdateRegLuaFunc(const BaseEvtCallBackFunc& wrapper, const BaseEvtCallBackFunc& stored) {
  Listeners& maps = Maps();
  const auto found = maps.wrappers.find(CallsOf(wrapper));
  if (found == maps.wrappers.end()) return;
  maps.functions[found->second.identity()].stored = stored;
  maps.wrappers.erase(found);
}

void GuiEventHandlerBase::RemoveListener(const Ref<Node>& target, GuiEventType type, const ListenerFunc& f) {
  if (!target) return;
  const Ref<GuiEventHandlerBase> relay = target->GetComponent<GuiEventHandlerBase>();
  Listeners& maps = Maps();
  if (!relay) return;

  // Each attachment keeps its listener among the known functions, so finding the attachment is the one look needed.
  const auto attached = maps.attached.find({target->lifetime().key(), type, f.identity()});
  if (attached == maps.attached.end()) return;
  const Adapter adapter = attached->second.adapter;
  Detach(maps, attached);
  WithSlot(*relay, type, [&](auto& slot) {
    using Slot = std::remove_cvref_t<decltype(slot)>;
    if (const auto* held = std::get_if<typename Slot::Function>(&adapter)) slot.RemoveLast(*held);
  });
}
