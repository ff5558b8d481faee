#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/graphics/ui_mesh.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/markup.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A text that has been measured, and can be broken into lines, placed and turned into a mesh.
class Paragraph {
 public:
  struct Source {
    std::string text;
    std::shared_ptr<Font> font;
    LetterStyle style;
    float lineSpacing = 1;
    bool markup = true;

    bool operator==(const Source&) const = default;
  };

  struct Frame {
    Rect area;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines below the area, apart from the first.
  };

  Paragraph() = default;
  /// Without a font it is empty.
  explicit Paragraph(Source source);

  const Source& source() const { return source_; }
  /// What it takes up when its lines are no longer than `width`.
  Vector2 Size(float width = kInfinity) const;

  /// Four vertices for each UTF-16 unit that is not truncated, as `UiMesh::AddQuad` orders them. A unit without ink has
  /// all four on the baseline. A quad tag's first unit has its box, unseen, and the rest that box's bottom-left corner.
  void Build(UiMesh& mesh, const Frame& frame, Color color, float pixelsPerUnit) const;
  /// Where a caret stands before each unit and after the last: no width, and the line's height.
  std::vector<Rect> Carets(const Frame& frame) const;

 private:
  struct Line {
    std::size_t begin, end;
    float width, ascent, descent;
    Vector2 origin;  ///< Where the baseline starts: from the top left until the line has been placed.
  };

  std::vector<Line> Break(float width) const;
  std::size_t LineEnd(std::size_t begin, float width) const;
  Line Measure(std::size_t begin, std::size_t end) const;
  std::vector<Line> Place(const Frame& frame) const;
  void AddGlyph(UiMesh& mesh, const Letter& letter, Vector2 pen, Color32 color, float pixelsPerUnit) const;

  Source source_;
  std::vector<Letter> letters_;
};

}  // namespace engine
