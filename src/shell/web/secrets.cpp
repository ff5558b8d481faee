#include "shell/web/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tools::Web {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// "auth_code", "authCode" and "Auth Code" are all the words "auth" and "code".
std::vector<std::string> WordsOf(std::string_view name) {
  std::vector<std::string> words(1);
  char before = ' ';
  for (const char c : name) {
    const bool inWord = std::isalnum(static_cast<unsigned char>(c));
    const bool capitalAfterSmall =
        std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(before));
    if ((!inWord || capitalAfterSmall) && !words.back().empty()) words.emplace_back();
    if (inWord) words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    before = c;
  }
  return words;
}

/// Passwords, tokens, secrets, session keys, receipts, authorisation codes and signatures.
bool MentionsSecret(std::string_view name) {
  const std::string lower = engine::ToLower(name);
  const auto hasPart = [&lower](const char* part) { return lower.find(part) != lower.npos; };
  const auto isCredential = [](const std::string& word) {
    return word == "auth" || word == "oauth" || word.starts_with("authori") || word.ends_with("sign") ||
           word == "signature";
  };
  return std::ranges::any_of(std::array{"password", "passwd", "token", "secret", "session", "receipt"}, hasPart) ||
         std::ranges::any_of(WordsOf(name), isCredential);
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

/// Fields are "name=value", apart by "&" as in a query, or by "," or ";" as in the partners' answers.
std::string MaskFields(std::string_view text) {
  std::string masked;
  while (!text.empty()) {
    const std::string_view name = Take(text, text.find_first_of("?&=,;"));
    masked.append(name).append(Take(text, 1));
    if (masked.ends_with('=') && MentionsSecret(name)) {
      masked += "***";
      Take(text, text.find_first_of("&,;"));
    }
  }
  return masked;
}

/// "name=value", as opposed to a bare value, which may end in the "=" or "==" of base64.
bool IsField(std::string_view piece) {
  const std::size_t equals = piece.find('=');
  const auto inName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  return equals != piece.npos && equals > 0 && equals + 1 < piece.size() && piece[equals + 1] != '=' &&
         std::ranges::all_of(piece.substr(0, equals), inName);
}

bool IsJson(std::string_view text) {
  const std::string_view trimmed = engine::Trim(text);
  return trimmed.starts_with('{') || trimmed.starts_with('[');
}

}  // namespace

std::string WithoutSecrets(std::string_view text) {
  const std::string masked = MaskMembers(text);
  return IsJson(text) ? masked : MaskFields(masked);
}

std::string WithoutSecrets(std::string_view text, std::span<const int> shownPieces) {
  if (IsJson(text)) return WithoutSecrets(text);
  std::vector<std::string> pieces = engine::Split(text, ",");
  for (int index = 0; index < std::ssize(pieces); ++index) {
    std::string& piece = pieces[index];
    const bool shown = std::ranges::find(shownPieces, index) != shownPieces.end();
    piece = shown || IsField(piece) ? WithoutSecrets(piece) : piece.empty() ? "" : "***";
  }
  return engine::Join(pieces, ",");
}

}  // namespace Tools::Web
