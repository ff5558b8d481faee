#pragma once

#include <string>

#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"

namespace engine {

class DropdownOption : public Object {
 public:
  explicit DropdownOption(std::string text = {}, std::shared_ptr<Sprite> image = nullptr)
      : text(std::move(text)), image(std::move(image)) {}

  std::string text;
  std::shared_ptr<Sprite> image;
};

/// Shows the chosen option, and on a click a list of them all, over everything else.
class Dropdown : public ClickControl, public CancelHandler {
 public:
  /// The inactive model of the list. It holds one Toggle, the model of a row, whose parent is sized to the rows.
  Ref<UiRect> listTemplate;
  // Inside that row.
  Ref<Text> itemText;
  Ref<Image> itemImage;
  Ref<Text> captionText;
  Ref<Image> captionImage;

  /// After changing it directly, call RefreshShownValue.
  std::vector<std::shared_ptr<DropdownOption>> options;
  Event<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }

  void AddOption(std::shared_ptr<DropdownOption> option);
  void ClearOptions();
  void RefreshShownValue();

  bool isOpen() const { return static_cast<bool>(list_); }
  /// Throws an InvalidOperationError without a fit `listTemplate`.
  void Show();
  void Hide();

  void OnCancel(UiEvent&) override { Hide(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterControlTypes(Types& types);

  void OnActivated() override { Show(); }
  void Set(int index, bool notify);
  int LimitIndex(int index) const;
  void Present(int index, const Ref<Text>& text, const Ref<Image>& image) const;
  void AddRows(Node& model, Node& placeholder);
  void AddBlocker(Node& root);
  void KeepOnScreen(UiRect& screen);

  int value_ = 0;
  Ref<Node> list_, blocker_;
};

}  // namespace engine
