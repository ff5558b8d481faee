#pragma once

#include <string>

#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text.h"

namespace engine {

/// A text that the player edits while it is selected. Enter, Escape or a press elsewhere ends the edit, and Escape
/// also undoes it. Indices count UTF-16 units.
class InputField : public Control, public SelectHandler, public DeselectHandler, public UpdateSelectedHandler {
 public:
  enum class ContentType { Any, Integer, Decimal, Alphanumeric, Password };

  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Any;
  int characterLimit = 0;  ///< 0 for none.
  bool multiline = false;
  bool readOnly = false;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  /// Given the text, the index and a typed unit, it answers with the unit to insert, or 0 for none. While it is set
  /// the content type refuses nothing.
  Callback<char16_t(const std::string&, int, char16_t)> onValidateInput;

  std::string text() const;
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  bool isFocused() const { return focused_; }
  int caretPosition() const { return static_cast<int>(caret_); }
  void SetCaretPosition(int index);
  void Activate();
  void Deactivate();

  void OnPointerDown(PointerEvent& event) override;
  void OnSelect(UiEvent&) override { Activate(); }
  void OnDeselect(UiEvent&) override { Deactivate(); }
  void OnUpdateSelected(UiEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Refresh(); }

 private:
  void Type(char16_t unit);
  void Press(Key key);
  void Erase(std::size_t from, std::size_t to);
  bool Allows(char16_t unit) const;
  /// The place one character before or after the caret.
  std::size_t Neighbour(int direction) const;
  void PlaceCaret(Vector2 point);
  void Changed();
  void Refresh();
  std::u16string VisiblePart();
  void ShowCaret();

  std::u16string text_, textBeforeEdit_;
  std::size_t caret_ = 0;
  std::size_t firstShown_ = 0;  ///< A single line scrolls to keep the caret in sight.
  bool focused_ = false;
  float blinkStart_ = 0;
  Ref<Graphic> caretMark_;
};

}  // namespace engine
