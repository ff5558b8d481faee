#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct LetterStyle {
  float size = 14;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  ///< In place of the text's own.

  bool operator==(const LetterStyle&) const = default;
};

/// One UTF-16 unit of a text.
struct Letter {
  enum class Kind {
    Glyph,
    Hidden,  ///< A unit of a tag, or the second half of a surrogate pair.
    Box,     ///< The first unit of a quad tag, which takes up `style.size` by `advance`.
    InBox,   ///< The rest of that tag.
  };

  Kind kind = Kind::Glyph;
  char32_t code = 0;
  LetterStyle style;
  float advance = 0;
};

/// One letter for each UTF-16 unit. With `markup` it reads `<b>`, `<i>`, `<size=N>` and `<color=C>`, each with its
/// closing tag, and `<quad size=N width=W height=H />`, a gap that is N high and N * W / H wide. Any other tag, and
/// one without its partner, is plain text. Only boxes have their `advance` yet.
std::vector<Letter> ReadLetters(std::u16string_view text, const LetterStyle& style, bool markup);

}  // namespace engine
