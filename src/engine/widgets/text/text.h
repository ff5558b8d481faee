#pragma once

#include <string>

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/text/paragraph.h"

namespace engine {

/// Shows text. `ReadLetters` describes its markup, and `Paragraph::Build` its mesh.
class Text : public Graphic, public LayoutSource {
 public:
  enum class Style { Normal, Bold, Italic, BoldItalic };

  const std::string& text() const { return text_; }
  virtual void SetText(std::string text) { ChangeAll(text_, std::move(text)); }

  /// Empty when it uses the default font.
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { ChangeAll(font_, std::move(font)); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { ChangeAll(fontSize_, Clamp(size, 1, 1000)); }
  Style fontStyle() const { return fontStyle_; }
  void SetFontStyle(Style style) { ChangeMesh(fontStyle_, style); }
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { ChangeMesh(alignment_, alignment); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float factor) { ChangeAll(lineSpacing_, factor); }
  bool markup() const { return markup_; }
  void SetMarkup(bool markup) { ChangeAll(markup_, markup); }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { ChangeAll(wrap_, wrap); }
  /// Leaves out the lines that do not fit, apart from the first.
  bool truncate() const { return truncate_; }
  void SetTruncate(bool truncate) { ChangeMesh(truncate_, truncate); }

  /// Without wrapping.
  float preferredWidth() { return paragraph().Size().x; }
  /// At the present width.
  float preferredHeight() { return paragraph().Size(wrap_ ? rect().rect().width : kInfinity).y; }
  /// How far that character moves the pen at the font size.
  float Advance(char32_t code) const;
  /// See `Paragraph::Carets`.
  std::vector<Rect> Carets() { return paragraph().Carets(frame()); }

  LayoutSizes MeasureLayout(int axis) override {
    return {.preferred = axis == 0 ? preferredWidth() : preferredHeight()};
  }

 protected:
  void BuildMesh(UiMesh& mesh) override;
  Texture* mainTexture() const override;

  /// What is measured and drawn, for a subclass that rewrites the text.
  virtual const std::string& shownText() { return text_; }
  /// Marks nothing dirty.
  void StoreText(std::string text) { text_ = std::move(text); }

 private:
  const std::shared_ptr<Font>& usedFont() const { return font_ ? font_ : Font::Default(); }
  const Paragraph& paragraph();
  Paragraph::Frame frame() const { return {rect().rect(), alignment_, wrap_, truncate_}; }

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  Style fontStyle_ = Style::Normal;
  Alignment alignment_ = Alignment::UpperLeft;
  float lineSpacing_ = 1;
  bool markup_ = true;
  bool wrap_ = true;
  bool truncate_ = false;
  Paragraph paragraph_;
};

}  // namespace engine
