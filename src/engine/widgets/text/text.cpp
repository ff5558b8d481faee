/*
 * Gathers a text component's settings into the source of a paragraph, which is kept for as long as
 * that source stays equal.
 */
#include "engine/widgets/text/text.h"

#include "engine/widgets/canvas/canvas.h"

namespace engine {

float Text::Advance(char32_t code) const {
  return usedFont() ? usedFont()->Advance(code) * static_cast<float>(fontSize_) : 0;
}

const Paragraph& Text::paragraph() {
  const bool both = fontStyle_ == Style::BoldItalic;
  const LetterStyle style{static_cast<float>(fontSize_), both || fontStyle_ == Style::Bold,
                          both || fontStyle_ == Style::Italic};
  Paragraph::Source source{shownText(), usedFont(), style, lineSpacing_, markup_};
  // Alignment, wrapping and truncation are no part of the source, so changing them does not read
  // the letters again.
  if (source != paragraph_.source()) paragraph_ = Paragraph(std::move(source));
  return paragraph_;
}

void Text::BuildMesh(UiMesh& mesh) {
  const Ref<Canvas> owner = canvas();
  // Without a canvas one unit counts as one pixel.
  paragraph().Build(mesh, frame(), color(), owner ? owner->scaleFactor() : 1);
}

Texture* Text::mainTexture() const { return usedFont() ? &usedFont()->atlas() : nullptr; }

}  // namespace engine
