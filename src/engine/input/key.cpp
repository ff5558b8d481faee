/*
 * Looks a key up by its name first and by its character second, in lower case throughout, so "W"
 * gives Key{'w'}, which is number 119.
 */
#include "engine/input/key.h"

#include <utility>

#include "engine/core/text.h"

namespace engine {

std::optional<Key> KeyByName(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kNames[] = {
      {"backspace", Key::Backspace}, {"tab", Key::Tab},         {"enter", Key::Enter},
      {"escape", Key::Escape},       {"space", Key::Space},     {"delete", Key::Delete},
      {"left", Key::Left},           {"right", Key::Right},     {"up", Key::Up},
      {"down", Key::Down},           {"home", Key::Home},       {"end", Key::End},
      {"shift", Key::Shift},         {"control", Key::Control}, {"alt", Key::Alt}};
  const std::string lower = ToLower(name);
  for (const auto& [known, key] : kNames) {
    if (lower == known) return key;
  }
  // Takes '!' to '~' only: the space bar must be written "space". An empty name, or a longer one
  // not in the table, gives nullopt.
  if (lower.size() == 1 && lower[0] > ' ' && lower[0] <= '~') return Key{lower[0]};
  return std::nullopt;
}

}  // namespace engine
