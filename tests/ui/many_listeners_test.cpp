#include "ui/events_fixture.h"

namespace testing_support {
namespace {

using engine::Value;

constexpr const char* kButton = R"({"name": "Button", "rect": {"sizeDelta": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Button"}]})";

// Each addition or removal used to copy or look through the whole list of its kind, so that this many took minutes.
TEST_F(EventsTest, ManyListenersComeAndGoInTimeInProportionToTheirCount) {
  constexpr int kCount = 40'000;
  const struct {
    const char* kind;
    const char* add;     ///< Adds `listeners[i]`.
    const char* remove;  ///< Takes it away again, or nullptr where there is no way to.
  } cases[] = {
      {"dispatcher", "GameEvent.HostDispatcher.AddEventListener('tap', listeners[i])",
       "GameEvent.HostDispatcher.RemoveEventListener('tap', listeners[i])"},
      {"click event", "button.onClick:AddListener(listeners[i])", "button.onClick:RemoveListener(listeners[i])"},
      {"relay", "GuiEventHandler.AddListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])",
       "GuiEventHandlerBase.RemoveListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])"},
      {"relay at the head",
       "GuiEventHandler.AddListenerToHead(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])",
       "GuiEventHandlerBase.RemoveListener(widget, GuiExtend.GuiEventType.ON_POINTER_CLICK, listeners[i])"},
      {"ordered click at the tail", "GuiEventHandler.AddButtonClickListenerToTail(button, listeners[i], false)",
       nullptr},
      {"ordered click at the head", "GuiEventHandler.AddButtonClickListenerToHead(button, listeners[i], true)",
       nullptr},
  };
  for (const auto& test : cases) {
    Show(kButton);
    Lua(R"(button = widget:GetComponent("Button"))");
    Lua("calls, listeners = 0, {}; for i = 1, " + std::to_string(kCount) +
        " do listeners[i] = function() calls = calls + 1 end end");
    Lua(std::string("for i = 1, #listeners do ") + test.add + " end");
    Tap(kMiddle);
    Lua("GameEvent.HostDispatcher.Dispatch('tap')");
    EXPECT_EQ(Lua("return calls"), Value(kCount)) << test.kind;
    if (test.remove) {
      Lua(std::string("for i = 1, #listeners, 2 do ") + test.remove + " end; calls = 0");
      Tap(kMiddle);
      Lua("GameEvent.HostDispatcher.Dispatch('tap')");
      EXPECT_EQ(Lua("return calls"), Value(kCount / 2)) << test.kind;
      Lua(std::string("for i = 2, #listeners, 2 do ") + test.remove + " end; calls = 0");
      Tap(kMiddle);
      EXPECT_EQ(Lua("return calls"), Value(0)) << test.kind;
    }
    Lua("Engine.Destroy(widget)");
    Step();
  }
}

}  // namespace
}  // namespace testing_support
