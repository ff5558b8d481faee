#include "ui/events_fixture.h"

namespace testing_support {
namespace {

using engine::Value;

constexpr const char* kButton = R"({"name": "Button", "rect": {"sizeDelta": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Button"}]})";

// Each addition or removal used to copy or look through the whole list of its kind, so that this many took minutes.
TEST_F(EventsTest, ManyListenersComeAndGoInTimeInProportionToTheirCount) {
  const struct {
    const char* kind;
    int count;
    const char* add;     ///< Adds `listeners[i]`.
    const char* remove;  ///< Takes it away again, or nullptr where there is no way to.
  } cases[] = {
      {"dispatcher", 40'000, "GameEvent.HostDispatcher.AddEventListener('tap', listeners[i])",
       "GameEvent.HostDispatcher.RemoveEventListener('tap', listeners[i])"},
      {"click event", 40'000, "button.onClick:AddListener(listeners[i])",
       "button.onClick:RemoveListener(listeners[i])"},
      // Taking one away looked through the list from its end.
      {"relay", 200'000, "GuiEventHandler.AddListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])",
       "GuiEventHandlerBase.RemoveListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])"},
      {"relay at the head", 40'000,
       "GuiEventHandler.AddListenerToHead(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])",
       "GuiEventHandlerBase.RemoveListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])"},
      {"ordered click at the tail", 40'000, "GuiEventHandler.AddButtonClickListenerToTail(button, listeners[i], false)",
       nullptr},
      {"ordered click at the head", 40'000, "GuiEventHandler.AddButtonClickListenerToHead(button, listeners[i], true)",
       nullptr},
  };
  for (const auto& test : cases) {
    Show(kButton);
    Lua(R"(button = widget:GetComponent("Button"))");
    Lua("calls, listeners = 0, {}; for i = 1, " + std::to_string(test.count) +
        " do listeners[i] = function() calls = calls + 1 end end");
    Lua(std::string("for i = 1, #listeners do ") + test.add + " end");
    Tap(kMiddle);
    Lua("GameEvent.HostDispatcher.Dispatch('tap')");
    EXPECT_EQ(Lua("return calls"), Value(test.count)) << test.kind;
    if (test.remove) {
      Lua(std::string("for i = 1, #listeners, 2 do ") + test.remove + " end; calls = 0");
      Tap(kMiddle);
      Lua("GameEvent.HostDispatcher.Dispatch('tap')");
      EXPECT_EQ(Lua("return calls"), Value(test.count / 2)) << test.kind;
      Lua(std::string("for i = 2, #listeners, 2 do ") + test.remove + " end; calls = 0");
      Tap(kMiddle);
      EXPECT_EQ(Lua("return calls"), Value(0)) << test.kind;
    }
    Lua("Engine.Destroy(widget)");
    Step();
  }
}

// Each listener of a kind that keeps none still left its wrapper registered, and each registration looked through
// all the wrappers before it.
TEST_F(EventsTest, ListenersOfAKindThatKeepsNoneCostAConstantEach) {
  Show(kButton);
  Lua("calls = 0; for i = 1, 100000 do GuiEventHandler.AddListener(widget, GuiExtend.GuiEventType.ON_END_EDIT, "
      "function() calls = calls + 1 end) end");
  Tap(kMiddle);
  EXPECT_EQ(Lua("return calls"), Value(0));
}

}  // namespace
}  // namespace testing_support
