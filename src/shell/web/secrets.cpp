#include "shell/web/secrets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tools::Web {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool MentionsSecret(std::string_view text) {
  const std::string lower = engine::ToLower(text);
  return std::ranges::any_of(std::array{"password", "token", "secret"},
                             [&lower](const char* word) { return lower.find(word) != lower.npos; });
}

/// Takes the first `count` characters off `text`, or all there are.
std::string_view Take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

/// Takes the JSON string that `text` starts with.
std::string_view TakeString(std::string_view& text) {
  std::size_t end = 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  return Take(text, end + 1);
}

/// Drops the JSON value that `text` starts with.
void SkipValue(std::string_view& text) {
  if (!text.starts_with('"') && !text.starts_with('{') && !text.starts_with('[')) {
    Take(text, text.find_first_of(",]} \t\r\n"));
    return;
  }
  int depth = 0;
  do {
    const char first = text.front();
    depth += (first == '{' || first == '[') - (first == '}' || first == ']');
    first == '"' ? TakeString(text) : Take(text, 1);
  } while (depth > 0 && !text.empty());
}

/// A string may hold an address, or JSON of its own.
std::string MaskInside(std::string_view quoted) {
  const auto string = engine::Json::parse(quoted, nullptr, false);
  if (!string.is_string()) return std::string(quoted);
  const std::string masked = WithoutSecrets(string.get_ref<const std::string&>());
  return string == masked ? std::string(quoted) : engine::Json(masked).dump();
}

std::string MaskMembers(std::string_view text) {
  std::string masked;
  while (masked += Take(text, text.find('"')), !text.empty()) {
    const std::string_view quoted = TakeString(text);
    const std::size_t colon = text.find_first_not_of(kBlanks);
    if (!MentionsSecret(quoted)) {
      masked += quoted;
    } else if (colon == text.npos || text[colon] != ':') {
      masked += MaskInside(quoted);
    } else {
      masked.append(quoted).append(Take(text, text.find_first_not_of(kBlanks, colon + 1))).append("\"***\"");
      SkipValue(text);
    }
  }
  return masked;
}

std::string MaskFields(std::string_view text) {
  std::string masked;
  while (!text.empty()) {
    const std::string_view name = Take(text, text.find_first_of("?&="));
    masked.append(name).append(Take(text, 1));
    if (masked.ends_with('=') && MentionsSecret(name)) {
      masked += "***";
      Take(text, text.find('&'));
    }
  }
  return masked;
}

}  // namespace

std::string WithoutSecrets(std::string_view text) {
  const std::string_view trimmed = engine::Trim(text);
  const std::string masked = MaskMembers(text);
  return trimmed.starts_with('{') || trimmed.starts_with('[') ? masked : MaskFields(masked);
}

}  // namespace Tools::Web
