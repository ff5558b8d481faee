/*
 * Looks up `LanguageKey` at creation and sets the text only if the wording differs; without a text
 * or a key it changes nothing.
 */
#include "ui/widgets/language_type_item.h"

#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "foundation/text/language_manager.h"

using namespace engine;

void LanguageTypeItem::OnCreate() {
  const Ref<Text> text = node().GetComponent<Text>();
  if (!text || LanguageKey.empty()) return;
  std::string wording = LanguageManager::Instance().GetLanguage(LanguageKey);
  if (wording != text->text()) text->SetText(std::move(wording));
}
