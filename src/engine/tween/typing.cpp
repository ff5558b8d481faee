#include <algorithm>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

/// A text's whole characters and markup tags.
std::vector<std::string> Pieces(std::string_view text, bool richText) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t tagEnd = richText && text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
    std::size_t length = tagEnd != text.npos && text[tagEnd] == '>' ? tagEnd + 1 : 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    pieces.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return pieces;
}

bool IsTag(const std::string& piece) { return piece.size() > 1 && piece[0] == '<'; }

/// The first `count` characters, with the tags before them and those that close these.
std::string Head(const std::vector<std::string>& pieces, int count) {
  std::string text;
  int skippedTags = 0;
  for (const std::string& piece : pieces) {
    if (count > 0) {
      text += piece;
      count -= !IsTag(piece);
    } else if (IsTag(piece) && piece[1] != '/') {
      skippedTags += !piece.ends_with("/>");
    } else if (IsTag(piece) && --skippedTags < 0) {
      text += piece;
      skippedTags = 0;
    }
  }
  return text;
}

}  // namespace

Tween& TypeText(const Ref<Object>& owner, std::function<std::string()> get, std::function<void(std::string)> set,
                std::string end, float duration, TypingOptions options) {
  return Custom(owner, duration, [=](Tween&) {
    const auto typed = Pieces(end, options.richText);
    const auto scramble = Pieces(options.scramble, false);
    auto old = Pieces(get(), options.richText);
    std::erase_if(old, IsTag);
    const int length = static_cast<int>(std::ranges::count_if(typed, std::not_fn(IsTag)));

    return [=](float t, int) {
      const int shown = RoundToInt(Clamp01(t) * length);
      if (t >= 1) return set(end);
      std::string text = Head(typed, shown);
      if (scramble.empty()) {
        // A longer old text is worn away at its own pace, so that none is left at the end.
        for (int i = std::max(shown, RoundToInt(Clamp01(t) * old.size())); i < std::ssize(old); ++i) text += old[i];
      } else {
        for (int i = shown; i < length; ++i) text += scramble[Random::Range(0, static_cast<int>(scramble.size()))];
      }
      set(text);
    };
  });
}

}  // namespace engine::tween
