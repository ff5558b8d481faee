/*
 * Moves a single cursor through UTF-16 text and hands out UTF-8 pieces of it. Rows are built from
 * quoted and plain fields, and both kinds rest on `ReadUntil` and `Skip`. A 0 character stands for
 * the end, so one inside the text stops a line or a plain field too.
 */
#include "foundation/text/text_parser.h"

#include "engine/core/errors.h"

namespace GameBase::ConfigExt {

char16_t CTextParser::C() const { return IsEnd() ? u'\0' : engine::At(m_text, Index); }

bool CTextParser::Next() {
  if (!IsEnd()) ++Index;
  return !IsEnd();
}

char16_t CTextParser::ReadChar() {
  const char16_t character = C();
  Next();
  return character;
}

std::string CTextParser::SubStr(int start) const { return Between(start, Index); }

std::string CTextParser::ReadUntil(std::u16string_view stops) {
  // The public cursor may stand beyond the end, where `SubStr` would throw.
  if (IsEnd()) return {};
  const int start = Index;
  while (C() != u'\0' && stops.find(C()) == std::u16string_view::npos) Next();
  return SubStr(start);
}

std::string CTextParser::ReadLine() {
  std::string line = ReadUntil(u"\r\n");
  if (ReadChar() == u'\r') Skip(u'\n');
  return line;
}

// At the end of the text this still gives a row with one empty field, so a loop over rows has to
// test `IsEnd`.
std::optional<std::vector<std::string>> CTextParser::ReadTabRows(char16_t split) {
  const std::u16string delimiters{split, u'\r', u'\n'};
  std::vector<std::string> fields;
  do {
    if (Skip(u'"')) {
      const engine::MaybeText field = ReadQuoted();
      if (!field) return std::nullopt;
      fields.push_back(*field);
      // Drops whatever stands between the closing quote and the next delimiter.
      ReadUntil(delimiters);
    } else {
      fields.push_back(ReadUntil(delimiters));
    }
  } while (Skip(split));
  ReadLine();
  return fields;
}

std::string CTextParser::Between(int start, int end) const {
  if (start < 0 || start > end || end > std::ssize(m_text)) engine::ThrowBadIndex(start, m_text.size());
  return engine::ToUtf8(std::u16string_view(m_text).substr(start, end - start));
}

bool CTextParser::Skip(char16_t expected) {
  // The end is tested first because `C` gives 0 there, which would match an expected 0.
  if (IsEnd() || C() != expected) return false;
  ++Index;
  return true;
}

engine::MaybeText CTextParser::ReadQuoted() {
  for (std::string field;; field += '"') {
    field += ReadUntil(u"\"");
    if (!Skip(u'"')) return std::nullopt;
    if (!Skip(u'"')) return field;
  }
}

}  // namespace GameBase::ConfigExt
