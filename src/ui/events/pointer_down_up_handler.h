#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/events/handlers.h"
#include "engine/world/component.h"

namespace Core::Events {

/// The base of relays that take only some pointer events, so that the others reach the objects behind.
class BaseUnblockPointerHandler : public engine::Component {
 public:
  using PointerEvtCallBackFunc = engine::Delegate<engine::Node&, engine::PointerEvent*>;
};

/// Relays pointer down and up only: clicks and drags go on to the handlers further up.
class PointerDownUpHandler : public BaseUnblockPointerHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
 public:
  PointerEvtCallBackFunc onPointerDown, onPointerUp;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
};

/// The scripts' way to fill a PointerDownUpHandler.
class PointerHandlerLuaExtend {
 public:
  using PointerFunc = engine::Callback<void(engine::Node&, engine::PointerEvent*)>;

  /// Replaces both delegates of the target's handler, which is added when missing.
  static void AddDownUpListener(const engine::Ref<engine::Node>& target, const PointerFunc& down,
                                const PointerFunc& up);
};

}  // namespace Core::Events
