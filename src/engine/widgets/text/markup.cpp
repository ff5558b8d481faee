/*
 * Turns text into letters, one for each UTF-16 unit, so an index into the text is also an index
 * into the letters. Tags are found and paired first; then the text is walked once with a stack of
 * styles, which an opening tag pushes and its closing tag pops. A tag's units stay in the list as
 * hidden or box letters. Surrogate pairs are joined last, once it is settled which units are
 * glyphs.
 */
#include "engine/widgets/text/markup.h"

#include <algorithm>
#include <span>

#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kLargestMeasure = 10'000;

struct Tag {
  std::size_t start, length;
  std::string name, value;  ///< A closing tag's name starts with its slash.
  bool valid = false;
};

// A NaN fails the first comparison, so it is refused along with zero, negative numbers and
// infinity.
std::optional<float> ReadMeasure(std::string_view text) {
  const auto number = TryParse<float>(text);
  return number && *number > 0 && *number <= kLargestMeasure ? number : std::nullopt;
}

/// The style inside an opening tag; nothing when it is no such tag.
std::optional<LetterStyle> StyleInside(const Tag& tag, LetterStyle style) {
  if (tag.name == "b" && tag.value.empty()) {
    style.bold = true;
  } else if (tag.name == "i" && tag.value.empty()) {
    style.italic = true;
  } else if (tag.name == "size" && ReadMeasure(tag.value)) {
    style.size = *ReadMeasure(tag.value);
  } else if (tag.name == "color" && Color::FromHtml(tag.value)) {
    style.color = Color::FromHtml(tag.value);
  } else {
    return std::nullopt;
  }
  return style;
}

// The body between the brackets is split at its first equals sign or space: size=20 gives "size"
// and "20", while quad size=20 width=2 gives "quad" and "size=20 width=2".
Tag ReadTag(std::u16string_view text, std::size_t start, std::size_t end) {
  const std::string body = ToUtf8(text.substr(start + 1, end - start - 1));
  const std::size_t split = body.find_first_of("= ");
  return {start, end - start + 1, body.substr(0, split),
          split == std::string::npos ? "" : ReplaceAll(body.substr(split + 1), "\"", "")};
}

/// The tags that count, in order and properly nested.
std::vector<Tag> FindTags(std::u16string_view text) {
  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  for (std::size_t start = text.find(u'<'); start != text.npos; start = text.find(u'<', start + 1)) {
    const std::size_t end = text.find_first_of(u"<>", start + 1);
    // Another opening bracket before the closing one means that the first was plain text; the
    // search goes on from there.
    if (end == text.npos || text[end] != u'>') continue;
    Tag tag = ReadTag(text, start, end);
    if (tag.name == "quad") {
      tag.valid = true;
    } else if (StyleInside(tag, {})) {
      open.push_back(tags.size());
    } else if (!open.empty() && tag.value.empty() && tag.name == "/" + tags[open.back()].name) {
      // A closing tag can only match the innermost open one. In the order b, i, /b, /i the /b
      // meets an open i and stays invalid, so only the i pair counts.
      tag.valid = tags[open.back()].valid = true;
      open.pop_back();
    }
    tags.push_back(std::move(tag));
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.valid; });
  return tags;
}

float Attribute(const Tag& tag, const std::string& name, float fallback) {
  for (const std::string& word : Split(tag.value, " ")) {
    if (!word.starts_with(name + "=")) continue;
    const std::string value = word.substr(name.size() + 1);
    return ReadMeasure(value.substr(0, value.find('/'))).value_or(fallback);
  }
  return fallback;
}

// The letters are exactly those of the tag. With size=20 width=3 height=2 the box is 20 high and
// advances the pen by 20 * 3 / 2 = 30.
void MakeBox(const Tag& tag, std::span<Letter> letters) {
  for (Letter& letter : letters) letter.kind = Letter::Kind::InBox;
  Letter& box = letters.front();
  box.kind = Letter::Kind::Box;
  box.style.size = Attribute(tag, "size", box.style.size);
  box.advance = box.style.size * Attribute(tag, "width", 1) / Attribute(tag, "height", 1);
}

void JoinSurrogates(std::span<Letter> letters) {
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
    Letter &high = letters[i], &low = letters[i + 1];
    if (high.kind != Letter::Kind::Glyph || high.code >> 10 != 0xD800 >> 10 || low.code >> 10 != 0xDC00 >> 10) continue;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. A
    // half without its partner is left as it is.
    high.code = 0x10000 + ((high.code & 0x3FF) << 10 | (low.code & 0x3FF));
    low.kind = Letter::Kind::Hidden;
  }
}

}  // namespace

std::vector<Letter> ReadLetters(std::u16string_view text, const LetterStyle& style, bool markup) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  std::vector<LetterStyle> styles{style};
  const auto addUpTo = [&](std::size_t end, Letter::Kind kind) {
    while (letters.size() < end) letters.push_back({kind, text[letters.size()], styles.back()});
  };
  for (const Tag& tag : markup ? FindTags(text) : std::vector<Tag>()) {
    addUpTo(tag.start, Letter::Kind::Glyph);
    addUpTo(tag.start + tag.length, Letter::Kind::Hidden);
    if (tag.name == "quad") {
      MakeBox(tag, std::span(letters).subspan(tag.start));
    } else if (const auto inside = StyleInside(tag, styles.back())) {
      styles.push_back(*inside);
    } else {
      // Only paired closing tags get here, so this undoes one earlier push and the base style
      // stays on the stack.
      styles.pop_back();
    }
  }
  addUpTo(text.size(), Letter::Kind::Glyph);
  JoinSurrogates(letters);
  return letters;
}

}  // namespace engine
