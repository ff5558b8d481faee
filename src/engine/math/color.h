#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/scalar.h"

namespace engine {

class DataReader;

/// Channels from 0 to 1, not premultiplied.
struct Color {
  static constexpr bool kCopiedToScripts = true;
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0, 1}; }

  /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML colour name.
  static std::optional<Color> FromHtml(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;
};

/// A pixel or a vertex colour: a byte a channel.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  /// Clamped, and rounded to the nearest step.
  static Color32 From(Color color);
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  constexpr bool operator==(const Color32&) const = default;
};

/// In content a colour is HTML text, or a list of three or four numbers.
void ReadData(const DataReader& data, Color& color);

}  // namespace engine
