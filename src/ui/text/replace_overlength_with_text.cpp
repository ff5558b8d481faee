/*
 * Cuts a text by adding up glyph advances until they pass the rectangle's width, and puts a marker
 * string in place of the rest. The public count and width queries run the same measuring loop.
 */
#include "ui/text/replace_overlength_with_text.h"

#include "engine/core/text.h"

namespace {

struct Fit {
  int count;  ///< UTF-16 units.
  float width;
};

/// Adds up the advances at the text's font size until they pass `width`.
Fit Measure(const engine::Text& shown, const std::string& text, float width) {
  const std::u16string units = engine::ToUtf16(text);
  float sum = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    const bool pair = code >> 10 == 0xD800 >> 10 && i + 1 < units.size() && units[i + 1] >> 10 == 0xDC00 >> 10;
    // The low ten bits of each half are joined and added to 0x10000: 0xD83D and 0xDE00 give 0x3D
    // and 0x200, and so 0x1F600.
    if (pair) code = 0x10000 + ((code & 0x3FF) << 10 | (units[i + 1] & 0x3FF));
    sum += shown.Advance(code);
    // The unit that passes the limit is left out of the count but is in the sum; a sum equal to
    // `width` still fits.
    if (width < sum) return {static_cast<int>(i), sum};
    if (pair) ++i;
  }
  return {static_cast<int>(units.size()), sum};
}

}  // namespace

void ReplaceOverlengthWithText::OnCreate() {
  textCom = node().GetComponent<engine::Text>();
  if (!textCom) textCom = node().AddComponent<engine::Text>();
}

void ReplaceOverlengthWithText::SetText(const std::string& text) {
  orgText = text;
  if (!textCom) return;
  const int count = GetCountBySize(text, rect().rect().width);
  if (count == engine::Utf16Length(text)) {
    textCom->SetText(text);
  } else if (count < 1) {
    textCom->SetText(replaceStr);
  } else {
    // With a count of 5 the first four units stay.
    textCom->SetText(engine::Utf16Substring(text, 0, count - 1) + replaceStr);
  }
}

int ReplaceOverlengthWithText::GetCountBySize(const std::string& text, float width) const {
  return textCom ? Measure(*textCom, text, width).count : 0;
}

float ReplaceOverlengthWithText::GetStringWidth(const std::string& text) const {
  return textCom ? Measure(*textCom, text, engine::kInfinity).width : 0;
}
