#pragma once

#include <string>

#include "engine/widgets/text/text.h"

/// Shortens a one-line text to the width of its rectangle, ending it with `replaceStr`.
class ReplaceOverlengthWithText : public engine::Widget {
 public:
  engine::Ref<engine::Text> textCom;
  std::string replaceStr = "...";

  /// Shows the text whole when it fits. Otherwise it shows one unit fewer than fit, then `replaceStr`, whose own width
  /// is not measured; when not even one fits, `replaceStr` alone.
  void SetText(const std::string& text);
  /// How many UTF-16 units of the text fit into `width`.
  int GetCountBySize(const std::string& text, float width) const;
  float GetStringWidth(const std::string& text) const;

  const std::string& originalText() const { return orgText; }

 private:
  void OnCreate() override;

  std::string orgText;
};
