#include "ui/text/text_pic.h"

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace {

// The built-in resources are looked up inside their own bundle, so a name from shown text reaches no other file.
void LoadBuiltInSprite(engine::Image& image, const std::string& name) {
  image.SetSprite(engine::LoadBuiltIn<engine::Sprite>(name));
}

}  // namespace

void TextPic::LoadSprite(engine::Image& image, const std::string& name) { LoadBuiltInSprite(image, name); }

void CorviPicText::LoadSprite(engine::Image& image, const std::string& name) { LoadBuiltInSprite(image, name); }

void TextPic::OnPointerClick(engine::PointerEvent& event) {
  if (const UI::UIComponent::HrefInfo* link = LinkAt(event)) {
    engine::LogInfo("click href");
    m_OnHrefClick(std::string(link->name));
    return;
  }
  if (!m_HrefInfos.empty()) engine::LogInfo("click blank");
  m_OnHrefClick("");
}
