#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/convert.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/world/template.h"
#include "support/build_paths.h"
#include "support/gestures.h"
#include "support/process.h"
#include "support/shell_test.h"

namespace testing_support {

/// A screen of 400 by 300 with an overlay canvas, on which a unit is a pixel and the middle is (200, 150). Lua
/// functions made by the tests append to the global list `seen`, which `TakeSeen` hands out.
class EventsTest : public ShellTest {
 protected:
  static constexpr engine::Vector2 kMiddle{200, 150};

  EventsTest() {
    engine::State<engine::Screen>() = {400, 300};
    root = Spawn(R"({"name": "Root", "rect": {}, "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}]})");
    Step();
    Lua(R"(seen = {}
      function note(text) return function(...) seen[#seen + 1] = text end end)");
  }

  /// Puts an instance of the template on the canvas, lays it out, and names it `name` for Lua.
  engine::Node& Show(std::string_view json, const std::string& name = "widget") {
    engine::Node& node = Instantiate(*LoadTemplate(json), root);
    engine::State<engine::Canvases>().ForceUpdate();
    lua().SetGlobal(name, engine::Value(node));
    return node;
  }

  /// The texts noted since the last call.
  std::vector<std::string> TakeSeen() {
    const engine::Value list = Lua("local list = seen; seen = {}; return table.concat(list, ' ')");
    std::vector<std::string> texts;
    const std::string joined = engine::Cast<std::string>(list);
    for (std::size_t begin = 0; begin < joined.size();) {
      const std::size_t end = std::min(joined.find(' ', begin), joined.size());
      texts.push_back(joined.substr(begin, end - begin));
      begin = end + 1;
    }
    return texts;
  }

  /// The names of the events raised to the scripts since the last call.
  std::vector<std::string> TakeEventNames() {
    std::vector<std::string> names;
    for (const RaisedEvent& event : TakeEvents()) names.push_back(event.name);
    return names;
  }

  static void MouseAt(engine::Vector2 position) {
    engine::State<engine::Input>().FeedMouseMove(position);
    StepFrame();
  }
  static void MouseButton(bool down) {
    engine::State<engine::Input>().FeedMouseButton(engine::MouseButton::Primary, down);
    StepFrame();
  }
  static void StepFrame() { engine::World::Current().Step(kFrame); }

  engine::Ref<engine::Node> root;
};

/// Runs the player on tests/ui/scripts/NAME.lua with the touches of NAME.input, for `frames` frames.
inline Outcome RunSampleWindow(const std::string& name, int frames) {
  std::ifstream file(SourcePath("tests/ui/scripts/" + name + ".lua"));
  const std::string script{std::istreambuf_iterator<char>(file), {}};
  return RunScript(
      script, {"--input=" + SourcePath("tests/ui/scripts/" + name + ".input"), "--frames=" + std::to_string(frames)});
}

}  // namespace testing_support
