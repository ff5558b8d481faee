#pragma once

#include "engine/core/callback.h"
#include "ui/text/picture_text.h"

/// A picture text with square pictures from the built-in resources and clickable links. A click outside every link
/// is reported as a click on the link "".
class TextPic : public UI::UIComponent::PictureText, public engine::PointerClickHandler {
 public:
  using dgClickHref = engine::Callback<void(const std::string& name)>;
  using dgClickBlank = engine::Callback<void()>;

  TextPic() : PictureText({.links = true}) {}

  UI::UIComponent::HrefClickEvent m_OnHrefClick;
  // Kept for the scripts that hand them out; the text never raises them.
  engine::Event<> m_OnBlankClick;
  dgClickHref cbClickHref;
  dgClickBlank cbClickBlank;

  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void LoadSprite(engine::Image& image, const std::string& name) override;
};

/// A picture text with square pictures from the built-in resources and no links; each picture sits on the last unit
/// of its tag.
class CorviPicText : public UI::UIComponent::PictureText {
 public:
  CorviPicText() : PictureText({.anchorAtTagEnd = true}) {}

 protected:
  void LoadSprite(engine::Image& image, const std::string& name) override;
};
