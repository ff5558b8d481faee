/*
 * Edits one string of UTF-16 units at a caret and shows the part of it that fits. While the field
 * is focused, OnUpdateSelected feeds each keystroke to Press or Type, which change text_ and
 * caret_; Refresh then redraws, and a difference in the text raises onValueChanged. Activate and
 * Deactivate bracket an edit: the first stores the text that Escape brings back, the second raises
 * onEndEdit. The caret must not rest between the two halves of a surrogate pair, and several
 * methods step or cut with that in mind.
 */
#include "engine/widgets/controls/input_field.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr const char* kCaretName = "Caret";

// The top six bits tell the halves of a surrogate pair apart: 0xD800 to 0xDBFF come first, 0xDC00
// to 0xDFFF second.
bool IsFirstHalf(char16_t unit) { return unit >> 10 == 0xD800 >> 10; }
bool IsSecondHalf(char16_t unit) { return unit >> 10 == 0xDC00 >> 10; }

}  // namespace

std::string InputField::text() const { return ToUtf8(text_); }

void InputField::SetText(const std::string& text) {
  const std::u16string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) Changed();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  std::u16string units = ToUtf16(text);
  if (characterLimit > 0 && std::ssize(units) > characterLimit) {
    // A cut that would split a pair drops its first half as well: with a limit of 3, two letters
    // and a pair make 4 units, unit 3 is a second half, and 2 units remain.
    units.resize(characterLimit - (IsSecondHalf(units[characterLimit]) ? 1 : 0));
  }
  if (Change(text_, std::move(units))) SetCaretPosition(static_cast<int>(text_.size()));
}

void InputField::SetCaretPosition(int index) {
  caret_ = static_cast<std::size_t>(Clamp(index, 0, static_cast<int>(text_.size())));
  // At the end of the text this reads the string's terminating zero, which is no second half.
  if (caret_ > 0 && IsSecondHalf(text_[caret_])) --caret_;
  Refresh();
}

void InputField::Activate() {
  if (focused_ || !IsInteractable()) return;
  // Set before Select, so that an OnSelect raised by it finds the field focused and returns at
  // once. The test after Select covers a handler that ended the edit in the meantime.
  focused_ = true;
  Select();
  if (!focused_) return;
  State<Input>().wantsText = true;
  textBeforeEdit_ = text_;
  SetCaretPosition(static_cast<int>(text_.size()));
}

void InputField::Deactivate() {
  // Clearing the flag first makes a nested or repeated call return, so onEndEdit is raised once
  // per edit.
  if (!std::exchange(focused_, false)) return;
  State<Input>().wantsText = false;
  Refresh();
  onEndEdit(text());
}

void InputField::OnPointerDown(PointerEvent& event) {
  // Noted before the base call, which selects the field and may thereby focus it. The press that
  // starts an edit leaves the caret at the end; later presses place it.
  const bool wasFocused = focused_;
  Control::OnPointerDown(event);
  if (!Takes(event)) return;
  Activate();
  if (!wasFocused || !textComponent) return;
  if (const auto point = ScreenToLocal(textComponent->rect(), event.position, event.pressCamera())) PlaceCaret(*point);
}

void InputField::PlaceCaret(Vector2 point) {
  const std::vector<Rect> carets = textComponent->Carets();
  const auto nearest = std::ranges::min_element(carets, {}, [point](Rect caret) {
    // Pairs compare the vertical distance first, so the nearest line wins and the horizontal
    // distance decides within it.
    return std::pair(std::abs(caret.center().y - point.y), std::abs(caret.x - point.x));
  });
  SetCaretPosition(static_cast<int>(firstShown_ + (nearest - carets.begin())));
}

void InputField::OnUpdateSelected(UiEvent&) {
  if (!IsInteractable()) Deactivate();
  for (const Keystroke& stroke : State<Input>().keystrokes()) {
    // Asked again for each keystroke, since the one before, or a listener, may have ended the
    // edit.
    if (!focused_) return;
    const std::u16string before = text_;
    if (stroke.text.empty()) Press(stroke.key);
    for (const char16_t unit : ToUtf16(stroke.text)) Type(unit);
    Refresh();
    if (text_ != before) Changed();
    if (stroke.key == Key::Escape || (stroke.key == Key::Enter && !multiline)) Deactivate();
  }
  // Runs without any keystroke too, which keeps the caret blinking.
  ShowCaret();
}

void InputField::Type(char16_t unit) {
  if (readOnly || (unit < ' ' && !(multiline && unit == '\n'))) return;
  if (onValidateInput) {
    unit = onValidateInput(text(), caretPosition(), unit);
  } else if (!Allows(unit)) {
    return;
  }
  // A first half needs room for both units. If it is refused, its second half then arrives as an
  // orphan and is refused as well.
  const bool full = characterLimit > 0 && std::ssize(text_) + (IsFirstHalf(unit) ? 2 : 1) > characterLimit;
  const bool orphan = IsSecondHalf(unit) && (caret_ == 0 || !IsFirstHalf(text_[caret_ - 1]));
  if (unit != 0 && !full && !orphan) text_.insert(caret_++, 1, unit);
}

bool InputField::Allows(char16_t unit) const {
  const bool digit = unit >= '0' && unit <= '9';
  // Setting bit 0x20 turns an ASCII capital into its small letter, so one range covers both cases.
  if (contentType == ContentType::Alphanumeric) return digit || ((unit | 0x20) >= 'a' && (unit | 0x20) <= 'z');
  if (contentType != ContentType::Integer && contentType != ContentType::Decimal) return true;
  // Nothing may go in front of a leading minus.
  if (caret_ == 0 && text_.starts_with(u'-')) return false;
  const bool point = unit == '.' && contentType == ContentType::Decimal && text_.find(u'.') == text_.npos;
  return digit || point || (unit == '-' && caret_ == 0);
}

std::size_t InputField::Neighbour(int direction) const {
  // Steps over a whole pair, so that Erase and the arrow keys never split one. At the start it
  // stays at 0, which makes Backspace erase an empty range.
  if (direction < 0) return caret_ - (caret_ == 0 ? 0 : caret_ > 1 && IsSecondHalf(text_[caret_ - 1]) ? 2 : 1);
  return std::min(caret_ + (IsFirstHalf(text_[caret_]) ? 2 : 1), text_.size());
}

void InputField::Erase(std::size_t from, std::size_t to) {
  if (readOnly) return;
  text_.erase(from, to - from);
  caret_ = from;
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Backspace: return Erase(Neighbour(-1), caret_);
    case Key::Delete: return Erase(caret_, Neighbour(1));
    // In a single line Type refuses the line break, and OnUpdateSelected ends the edit instead.
    case Key::Enter: return Type(u'\n');
    case Key::Left: caret_ = Neighbour(-1); break;
    case Key::Right: caret_ = Neighbour(1); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Escape:
      text_ = textBeforeEdit_;
      caret_ = text_.size();
      break;
    default: break;
  }
}

void InputField::Changed() { Raise(onValueChanged, text()); }

void InputField::Refresh() {
  if (!IsActive()) return;
  // Restarts the blink, so the caret is lit right after an edit or a move.
  blinkStart_ = Time().realTime();
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (!textComponent) return;
  textComponent->SetMarkup(false);
  textComponent->SetWrap(multiline);
  textComponent->SetText(ToUtf8(VisiblePart()));
  ShowCaret();
}

std::u16string InputField::VisiblePart() {
  // One asterisk per unit keeps the indices the same as in text_.
  const std::u16string shown = contentType == ContentType::Password ? std::u16string(text_.size(), u'*') : text_;
  firstShown_ = focused_ && !multiline ? std::min(firstShown_, caret_) : 0;
  if (multiline) return shown;

  // The window takes in what lies between its old start and the caret, then what follows, then what goes before.
  float room = textComponent->rect().rect().width;
  const auto fits = [&](std::size_t index) {
    // The first half of a pair carries the width of both, so the second costs nothing.
    const float advance = IsSecondHalf(shown[index]) ? 0 : textComponent->Advance(shown[index]);
    return advance <= room && (room -= advance, true);
  };
  // Say each unit is 10 wide, the room is 50 and the caret stands at 7 of 8 units. The window
  // grows back from 7 to 2 and is then full, showing units 2 to 6. Moving the caret to 3 keeps the
  // start at 2, so the text does not jump.
  std::size_t begin = focused_ ? caret_ : 0, end = begin;
  while (begin > firstShown_ && fits(begin - 1)) --begin;
  while (end < shown.size() && fits(end)) ++end;
  while (end == shown.size() && begin > 0 && fits(begin - 1)) --begin;
  // Growing backwards may have taken in a second half but had no room for its first, so it is left
  // out.
  if (begin < end && IsSecondHalf(shown[begin])) ++begin;
  firstShown_ = begin;
  return shown.substr(begin, end - begin);
}

void InputField::ShowCaret() {
  if (!focused_ || !textComponent) return Destroy(caretMark_ ? Ref(std::exchange(caretMark_, {})->node()) : nullptr);
  if (!caretMark_) {
    caretMark_ = CreateWidgetNode(kCaretName, textComponent->node()).AddComponent<Graphic>();
    caretMark_->raycastTarget = false;
  }
  const std::vector<Rect> carets = textComponent->Carets();
  const Rect place = carets[std::min(caret_ - firstShown_, carets.size() - 1)];
  UiRect& area = caretMark_->rect();
  const Vector2 position = place.center() - textComponent->rect().rect().center();
  // Size and position are written only when they differ, as this runs on every update of a
  // selected field.
  if (area.sizeDelta() != Vector2{kCaretWidth, place.height}) area.SetSizeDelta({kCaretWidth, place.height});
  if (area.anchoredPosition() != position) area.SetAnchoredPosition(position);
  caretMark_->SetColor(textComponent->color());
  // Lit for the first half of each period: 0.3 seconds after the restart it shows, at 0.7 it does
  // not, at 1.2 it shows again.
  const bool lit = Repeat(Time().realTime() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  caretMark_->SetTint(lit ? Color::White() : Color::Clear());
}

void InputField::OnEnable() {
  Control::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Deactivate();
  // Refresh returns early on an inactive field, so the caret's node is taken away here.
  ShowCaret();
}

}  // namespace engine
