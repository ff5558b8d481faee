#pragma once

#include "engine/core/context.h"
#include "engine/widgets/events/ui_events.h"

namespace engine {

/// A switch for a source of UI events, which is shut off for as long as this component is there but disabled.
template <UiEvents::Source kSource>
class InputSwitch : public Component {
 private:
  void OnCreate() override { Open(enabled()); }
  void OnEnable() override { Open(true); }
  void OnDisable() override { Open(false); }
  void OnDestroy() override { Open(true); }

  static void Open(bool open) { State<UiEvents>().SetOpen(kSource, open); }
};

/// Also the scripts' way to the UiEvents.
class EventSystem final : public InputSwitch<UiEvents::Source::All> {};
class TouchInput final : public InputSwitch<UiEvents::Source::Touch> {};
class DesktopInput final : public InputSwitch<UiEvents::Source::Desktop> {};

}  // namespace engine
