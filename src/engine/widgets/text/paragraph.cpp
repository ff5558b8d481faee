/*
 * Lays letters out in lines and turns them into quads. The constructor settles how far each letter
 * moves the pen, and the other methods only read that, so one paragraph can be measured at several
 * widths. Break finds the lines and stacks them downwards from y = 0, Place shifts them into a
 * frame, and Build and Carets walk the placed lines. Y grows upwards, so later lines have smaller
 * values.
 */
#include "engine/widgets/text/paragraph.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

/// Keeps a text that has been given exactly its own size from wrapping or being cut by a rounding error.
constexpr float kSlack = 0.01f;
constexpr float kItalicSlant = 0.2f;
constexpr float kSpacesPerTab = 4;

bool Is(const Letter& letter, std::u32string_view codes) {
  return letter.kind == Letter::Kind::Glyph && codes.find(letter.code) != codes.npos;
}
bool IsBlank(const Letter& letter) { return Is(letter, U" \t\r\n\u3000"); }
bool TakesRoom(const Letter& letter) { return letter.kind == Letter::Kind::Glyph || letter.kind == Letter::Kind::Box; }
/// Chinese characters, and boxes, are words by themselves.
bool StandsAlone(const Letter& letter) { return letter.kind == Letter::Kind::Box || letter.code >= 0x2E80; }

// The refusals come first, because full-width punctuation would otherwise count as standing alone
// and could be parted from its word. Refusing a break before a blank keeps a run of blanks at the
// end of the line it follows.
bool MayBreakBetween(const Letter& before, const Letter& after) {
  if (IsBlank(after) || Is(after, U",.;:!?)]%，。、；：！？）】》」』”’…") || Is(before, U"([（【《「『“‘"))
    return false;
  return IsBlank(before) || Is(before, U"-") || StandsAlone(before) || StandsAlone(after);
}

// For a size of 1. Control characters other than the tab, a line break among them, take no room.
float AdvanceOf(Font& font, char32_t code) {
  return code == '\t' ? kSpacesPerTab * font.Advance(' ') : code < ' ' ? 0 : font.Advance(code);
}

}  // namespace

Paragraph::Paragraph(Source source) : source_(std::move(source)) {
  if (!source_.font) return;
  letters_ = ReadLetters(ToUtf16(source_.text), source_.style, source_.markup);
  for (Letter& letter : letters_) {
    if (letter.kind == Letter::Kind::Glyph) letter.advance = AdvanceOf(*source_.font, letter.code) * letter.style.size;
  }
}

// Returns the index after the line's last letter. If every letter is 10 wide, "ab cdef" in a width
// of 50 overflows at the e, and the line ends at index 3, before the c. A word with no earlier
// break is cut where it overflows. At least one letter that takes room is accepted first, so Break
// always moves on.
std::size_t Paragraph::LineEnd(std::size_t begin, float width) const {
  const Letter* previous = nullptr;
  std::size_t lastBreak = begin;
  float used = 0;
  for (std::size_t i = begin; i < letters_.size(); ++i) {
    const Letter& letter = letters_[i];
    if (!TakesRoom(letter)) continue;
    // The line break belongs to the line that it ends.
    if (Is(letter, U"\n")) return i + 1;
    if (previous && MayBreakBetween(*previous, letter)) lastBreak = i;
    used += letter.advance;
    if (previous && !IsBlank(letter) && used > width + kSlack) return lastBreak > begin ? lastBreak : i;
    previous = &letter;
  }
  return letters_.size();
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end) const {
  // The blanks at which a line was wrapped hang over its end.
  const bool wrapped = end < letters_.size() && !Is(letters_[end - 1], U"\n");
  float pen = 0, width = 0, size = 0, box = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const Letter& letter = letters_[i];
    if (!TakesRoom(letter)) continue;
    pen += letter.advance;
    if (!wrapped || !IsBlank(letter)) width = pen;
    float& tallest = letter.kind == Letter::Kind::Box ? box : size;
    tallest = std::max(tallest, letter.style.size);
  }
  // A line without glyphs, such as an empty one, still gets the height of the paragraph's own
  // style.
  if (size == 0) size = source_.style.size;
  const float descent = size * source_.font->descent();
  // A box stands on the bottom of the line, not on the baseline, so only what is left of it above
  // the descent can raise the ascent: a box of 40 with a descent of 4 needs 36.
  return {begin, end, width, std::max(size * source_.font->ascent(), box - descent), descent, {}};
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
  std::vector<Line> lines;
  if (!source_.font) return lines;
  for (std::size_t begin = 0;;) {
    Line line = Measure(begin, LineEnd(begin, width));
    line.origin.y = lines.empty() ? -line.ascent
                                  : lines.back().origin.y - (lines.back().descent + line.ascent) * source_.lineSpacing;
    lines.push_back(line);
    // A text that ends in a line break gets one more, empty line, and an empty text has one line.
    const bool endsInBreak = line.end > begin && Is(letters_[line.end - 1], U"\n");
    if (line.end == letters_.size() && !endsInBreak) return lines;
    begin = line.end;
  }
}

Vector2 Paragraph::Size(float width) const {
  Vector2 size;
  // The height is overwritten by each line, so the last one decides it.
  for (const Line& line : Break(width)) size = {std::max(size.x, line.width), line.descent - line.origin.y};
  return size;
}

std::vector<Paragraph::Line> Paragraph::Place(const Frame& frame) const {
  std::vector<Line> lines = Break(frame.wrap ? frame.area.width : kInfinity);
  if (lines.empty()) return lines;
  // Holds only while the origins are still measured from y = 0, so truncating comes before the
  // lines are moved.
  const auto height = [&lines] { return lines.back().descent - lines.back().origin.y; };
  while (frame.truncate && lines.size() > 1 && height() > frame.area.height + kSlack) lines.pop_back();
  // For a text of 40 in an area of 100, the middle alignments start 30 below the top. When the
  // text is higher than the area the spare room is negative, and it sticks out by the same shares.
  const float top = frame.area.yMax() - (frame.area.height - height()) * LeadingShare(frame.alignment, 1);
  for (Line& line : lines) {
    line.origin += {frame.area.x + (frame.area.width - line.width) * LeadingShare(frame.alignment, 0), top};
  }
  return lines;
}

void Paragraph::Build(UiMesh& mesh, const Frame& frame, Color color, float pixelsPerUnit) const {
  // Rounds to whole pixels counted from the area's corner: at 2 pixels per unit, an offset of 3.3
  // is 6.6 pixels, becomes 7, and ends up at 3.5.
  const auto snapped = [&](Vector2 point) {
    const Vector2 pixel = (point - frame.area.min()) * pixelsPerUnit;
    return frame.area.min() + Vector2{std::round(pixel.x), std::round(pixel.y)} / pixelsPerUnit;
  };
  const auto addPoint = [&mesh](Vector2 point) { mesh.AddQuad({point.x, point.y, 0, 0}, {0, 0, 0, 0}, {}); };
  Vector2 boxCorner;
  for (const Line& line : Place(frame)) {
    Vector2 pen = line.origin;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters_[i];
      if (letter.kind == Letter::Kind::Box) {
        boxCorner = {pen.x, pen.y - line.descent};
        // The atlas's corner is margin, so the box stays unseen whatever an effect does to its colour.
        mesh.AddQuad({boxCorner.x, boxCorner.y, letter.advance, letter.style.size}, {0, 0, 0, 0}, {});
      } else if (letter.kind == Letter::Kind::InBox) {
        addPoint(boxCorner);
      } else if (letter.kind == Letter::Kind::Hidden || IsBlank(letter) || letter.code < ' ') {
        addPoint(pen);
      } else {
        const std::optional<Color>& own = letter.style.color;
        // A letter's own colour is still faded by the text's alpha: 0.5 and 0.5 give 0.25.
        AddGlyph(mesh, letter, snapped(pen), Color32::From(own ? own->WithAlpha(own->a * color.a) : color),
                 pixelsPerUnit);
      }
      // The pen itself is not snapped, so rounding does not add up along the line.
      pen.x += letter.advance;
    }
  }
}

void Paragraph::AddGlyph(UiMesh& mesh, const Letter& letter, Vector2 pen, Color32 color, float pixelsPerUnit) const {
  const int wanted = std::max(RoundToInt(letter.style.size * pixelsPerUnit), 1);
  const Font::Glyph glyph = source_.font->Draw(letter.code, wanted, letter.style.bold);
  // At 512 wanted pixels the picture of 256 is stretched by 2; up to 256 the factor is 1.
  const float stretch = std::max(static_cast<float>(wanted) / Font::kLargestGlyph, 1.f);
  const float scale = stretch / pixelsPerUnit;
  mesh.AddQuad(Rect::FromCorners(pen + glyph.area.min() * scale, pen + glyph.area.max() * scale), color, glyph.uv);
  if (!letter.style.italic) return;
  // Leans the quad just added about the baseline: a corner 10 above it moves 2 to the right, and
  // one below it moves left.
  for (UiVertex& vertex : mesh.vertices().last(4)) vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
}

std::vector<Rect> Paragraph::Carets(const Frame& frame) const {
  std::vector<Rect> carets;
  Rect caret;
  for (const Line& line : Place(frame)) {
    caret = {line.origin.x, line.origin.y - line.descent, 0, line.ascent + line.descent};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      carets.push_back(caret);
      caret.x += letters_[i].advance;
    }
  }
  // Stands after the last unit that was placed, or on the empty last line after a closing line
  // break. Without a font it is the only caret, a default rectangle.
  carets.push_back(caret);
  return carets;
}

}  // namespace engine
