#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A key that has a character is numbered by it, in lower case: `Key{'w'}`, `Key{'1'}`.
enum class Key {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,  ///< Also a phone's back key.
  Space = 32,
  Delete = 127,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  Alt,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Alt) + 1;

/// By its name in any case ("Escape", "left") or by its character ("w").
std::optional<Key> KeyByName(std::string_view name);

}  // namespace engine
