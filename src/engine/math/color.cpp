/*
 * Reads colours from HTML-style text or from lists of numbers, and packs them into bytes. A colour
 * name is swapped for its # code and parsed again, so FromHexDigits does the work for both forms,
 * and ReadData takes the same path for text.
 */
#include "engine/math/color.h"

#include <array>

#include "engine/core/data_reader.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"}, {"cyan", "#0ff"},
    {"fuchsia", "#f0f"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},
    {"yellow", "#ff0"}};

std::optional<Color> FromHexDigits(std::string_view digits) {
  // Three or four digits are one per channel, six or eight are two per channel. Five give a count
  // of 2 and seven leave a remainder, so both are rejected.
  const std::size_t width = digits.size() > 4 ? 2 : 1;
  const std::size_t count = digits.size() / width;
  if (count < 3 || count > 4 || digits.size() % width != 0) return std::nullopt;
  if (digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) return std::nullopt;

  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < count; ++i) {
    // Dividing a single digit by 15 equals writing it twice: 8 / 15 is the same as 0x88 / 255.
    channels[i] = Parse<int>(digits.substr(i * width, width), 16) / (width == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint8_t ToByte(float channel) { return Truncate<std::uint8_t>(channel * 255 + 0.5f); }

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.starts_with('#')) return FromHexDigits(text.substr(1));
  const std::string lower = ToLower(text);
  for (const auto& [name, code] : kNamed) {
    // Every code in kNamed must start with #, which ends the recursion after one step.
    if (name == lower) return FromHtml(code);
  }
  return std::nullopt;
}

Color32 Color32::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void ReadData(const DataReader& data, Color& color) {
  if (data.isText()) {
    const auto parsed = Color::FromHtml(data.Text());
    if (!parsed) data.Fail("'" + data.Text() + "' is not a colour");
    color = *parsed;
    return;
  }
  std::array<float, 4> channels{0, 0, 0, 1};
  // Three numbers leave the alpha at 1; any other count is read as four.
  data.Floats(std::span(channels).first(data.Items().size() == 3 ? 3 : 4));
  color = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
