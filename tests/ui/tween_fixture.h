#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widget_test.h"
#include "engine/world/clock.h"

namespace UI::TweenAnim {

/// A canvas to animate on, and a log of the callbacks with the time at which each ran.
class TweenFixture : public engine::WidgetTest {
 protected:
  /// Seconds since the fixture began, in whole frames.
  float now() const { return static_cast<float>(engine::Time().frameCount() - startFrame_) * kFrame; }

  /// A callback that notes `name` and the time.
  engine::Callback<> Note(std::string name) {
    return [this, name] { notes.push_back({name, now()}); };
  }

  /// The times at which `name` was noted.
  std::vector<float> TimesOf(const std::string& name) const {
    std::vector<float> times;
    for (const auto& [noted, time] : notes) {
      if (noted == name) times.push_back(time);
    }
    return times;
  }

  engine::UiRect& Element(const std::string& name, engine::Vector2 at = {}) {
    engine::Node& node =
        Show(R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [)" +
             std::to_string(at.x) + "," + std::to_string(at.y) + R"(]}, "components": [{"type": "Image"}]})");
    return *node.rect();
  }

  static constexpr float kTolerance = 1.5f * kFrame;

  std::vector<std::pair<std::string, float>> notes;

 private:
  int startFrame_ = engine::Time().frameCount();
};

}  // namespace UI::TweenAnim
