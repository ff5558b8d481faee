#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace GameBase::ColorExt {

/// The game's palette and its rich-text colour tags. The scripts call it through an instance, which holds nothing.
class ColorUtils : public engine::Object {
 public:
  static ColorUtils& Instance();
  static ColorUtils& GetInstance() { return Instance(); }

  /// White for any quality outside 2 to 6.
  static engine::Color GetQualityColor(int quality);
  /// "#RRGGBBAA", with each channel's fraction cut off.
  static std::string ColorToString(engine::Color color);
  /// Turns the codes "#L0" to "#L13" into opening colour tags, and "#R" into a closing one.
  static std::string GetColorString(std::string text);
  static std::string GetStringWithColor(std::string_view text, std::string_view color);
};

}  // namespace GameBase::ColorExt
