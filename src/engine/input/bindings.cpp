/*
 * Exposes touches, the mouse and keys to scripts as enums, a read-only struct and static members
 * of Engine.Input. Each member fetches State<Input>() only when it is called, so registering them
 * neither needs nor creates an Input. A switch test is registered twice under one name, once for a
 * mouse button and once for a key name.
 */
#include "engine/input/bindings.h"

#include "engine/core/describe.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// Scripts name a key ("escape", "w") or number a mouse button.
template <class Test>
void AddSwitchTest(auto& type, std::string_view name, Test test) {
  type.Static(name, [test](MouseButton button) { return test(State<Input>(), button); });
  type.Static(name, [test](const std::string& keyName) {
    // An unknown name throws instead of reading as not held, so that a misspelt key does not pass
    // for one nobody presses.
    const auto key = KeyByName(keyName);
    if (!key) throw ArgumentError("there is no key \"" + keyName + "\"");
    return test(State<Input>(), *key);
  });
}

}  // namespace

void RegisterInputTypes(Types& types) {
  types.Enum<TouchPhase>("Engine.TouchPhase")
      .Constant("Began", TouchPhase::Began)
      .Constant("Moved", TouchPhase::Moved)
      .Constant("Stationary", TouchPhase::Stationary)
      .Constant("Ended", TouchPhase::Ended)
      .Constant("Canceled", TouchPhase::Canceled);
  types.Enum<MouseButton>("Engine.MouseButton")
      .Constant("Primary", MouseButton::Primary)
      .Constant("Secondary", MouseButton::Secondary)
      .Constant("Middle", MouseButton::Middle);
  types.Struct<Touch>("Engine.Touch")
      .ReadOnly("fingerId", &Touch::fingerId)
      .ReadOnly("position", &Touch::position)
      .ReadOnly("deltaPosition", &Touch::deltaPosition)
      .ReadOnly("phase", &Touch::phase);

  auto input = types.Statics("Engine.Input");
  // GetTouch takes a place in the list of touches, not a fingerId: with only finger 3 down, its
  // touch is at index 0.
  input.StaticProperty("touchCount", [] { return State<Input>().touchCount(); })
      .StaticProperty("mousePosition", [] { return State<Input>().mousePosition(); })
      .StaticProperty("scrollDelta", [] { return State<Input>().scrollDelta(); })
      .Static("GetTouch", [](int index) { return State<Input>().GetTouch(index); })
      .Static("Axis", [](std::string_view name) { return State<Input>().Axis(name); });
  // The auto parameter lets one lambda serve both overloads, as the type of code picks the
  // matching IsHeld.
  AddSwitchTest(input, "IsHeld", [](const Input& state, auto code) { return state.IsHeld(code); });
  AddSwitchTest(input, "WentDown", [](const Input& state, auto code) { return state.WentDown(code); });
  AddSwitchTest(input, "WentUp", [](const Input& state, auto code) { return state.WentUp(code); });
}

}  // namespace engine
