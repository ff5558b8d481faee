#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace GameBase::ConfigExt {

/// A cursor over a text that reads characters, lines and rows of delimited fields.
class CTextParser {
 public:
  explicit CTextParser(std::string_view text) : m_text(engine::ToUtf16(text)) {}

  /// The cursor, in UTF-16 units. Reading at a negative one throws a RangeError.
  int Index = 0;

  bool IsEnd() const { return Index >= std::ssize(m_text); }
  /// The character at the cursor, or 0 at the end.
  char16_t C() const;
  /// Moves on, and says whether there is a character there.
  bool Next();
  char16_t ReadChar();

  /// From `start` up to the cursor. Throws a RangeError when that is no part of the text.
  std::string SubStr(int start) const;
  /// Up to one of `stops`, a 0 character or the end, which it leaves unread.
  std::string ReadUntil(std::u16string_view stops);
  /// Reads the line end too, but does not return it.
  std::string ReadLine();
  /// One row, leaving the cursor at the next. A field in double quotes may hold anything, with each quote doubled.
  /// Nothing when a quote is not closed.
  std::optional<std::vector<std::string>> ReadTabRows(char16_t split = u'\t');

  /// What is left.
  std::string ToString() const { return IsEnd() ? std::string() : Between(Index, static_cast<int>(m_text.size())); }

 private:
  std::string Between(int start, int end) const;
  /// Moves past `expected` when it is at the cursor.
  bool Skip(char16_t expected);
  engine::MaybeText ReadQuoted();

  std::u16string m_text;
};

}  // namespace GameBase::ConfigExt
