/*
 * Turns quality numbers into colours, and colours and short codes into the text that rich-text
 * tags use.
 */
#include "foundation/text/color_utils.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/context.h"
#include "engine/core/text.h"

namespace GameBase::ColorExt {
namespace {

// The index is the number in the code, so "#L3" gives "#088EFF". Inserting a colour anywhere but
// at the end would recolour existing texts.
constexpr std::array kPalette{"#FF0000", "#FFFFFF", "#95EA66", "#088EFF", "#A351FF", "#F7D54E", "#E93631",
                              "#FFFF00", "#E46D0A", "#00FF00", "#00FFFF", "#FF00FF", "#FF0000", "#D9D919"};

}  // namespace

ColorUtils& ColorUtils::Instance() { return engine::State<ColorUtils>(); }

engine::Color ColorUtils::GetQualityColor(int quality) {
  switch (quality) {
    case 2: return {0.0314f, 0.557f, 1};
    case 3: return {0.639f, 0.318f, 1};
    case 4: return {0.968f, 0.835f, 0.306f};
    case 5: return {0.584f, 0.917f, 0.4f};
    case 6: return {0.914f, 0.218f, 0.192f};
    default: return engine::Color::White();
  }
}

std::string ColorUtils::ColorToString(engine::Color color) {
  // 0.5 * 255 = 127.5 becomes 127, or "7F". Channels must lie in 0 to 1, since the width of 2 in
  // the format is only a minimum.
  const auto level = [](float channel) { return static_cast<unsigned>(engine::Truncate(channel * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a));
}

std::string ColorUtils::GetColorString(std::string text) {
  // From the top, so that "#L13" is not read as "#L1" and a 3.
  for (std::size_t code = kPalette.size(); code-- > 0;) {
    text = engine::ReplaceAll(text, fmt::format("#L{}", code), fmt::format("<color={}>", kPalette[code]));
  }
  // No palette entry contains "#R" or "#L", so the inserted tags survive the later replacements:
  // "#L2Hi#R" becomes "<color=#95EA66>Hi</color>".
  return engine::ReplaceAll(text, "#R", "</color>");
}

std::string ColorUtils::GetStringWithColor(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace GameBase::ColorExt
