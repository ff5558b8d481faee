/*
 * Registers the text components with the scripts' type table, each with its base type and the
 * members that scripts may use. The quoted names are separate from the C++ ones, as with
 * onHrefClick for m_OnHrefClick, so a C++ member can be renamed while scripts go on using the same
 * name.
 */
#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "ui/text/replace_overlength_with_text.h"
#include "ui/text/rich_text.h"
#include "ui/text/text_outline.h"
#include "ui/text/text_pic.h"

using namespace engine;
using namespace UI::UIComponent;

void UI::RegisterTextTypes(Types& types) {
  // Registered without members, as the base that the three kinds below name.
  types.Component<PictureText, Text>("UI.UIComponent.PictureText");
  types.Component<RichText, PictureText>("RichText")
      .Member("refleshOneTime", &RichText::refleshOneTime)
      .Member("awayReflesh", &RichText::awayReflesh)
      .Field("countToReflesh", &RichText::countToReflesh)
      .ReplaceableEvent("onHrefClick", &RichText::m_OnHrefClick)
      .Method("SetVerticesDirty", &RichText::SetVerticesDirty)
      .Method("OnPointerClick", &RichText::OnPointerClick);
  // The statics dgClickHref and dgClickBlank return the function they are given, so a script that
  // wraps a handler in one gets the handler back in the type that the matching property takes.
  types.Component<TextPic, PictureText>("TextPic")
      .ReplaceableEvent("onHrefClick", &TextPic::m_OnHrefClick)
      .ReplaceableEvent("onBlankClick", &TextPic::m_OnBlankClick)
      .Property("cbClickHref", &TextPic::cbClickHref)
      .Property("cbClickBlank", &TextPic::cbClickBlank)
      .Static("dgClickHref", [](const TextPic::dgClickHref& function) { return function; })
      .Static("dgClickBlank", [](const TextPic::dgClickBlank& function) { return function; })
      .Method("SetVerticesDirty", &TextPic::SetVerticesDirty)
      .Method("OnPointerClick", &TextPic::OnPointerClick);
  // Adds no members of its own for scripts.
  types.Component<CorviPicText, PictureText>("CorviPicText");

  types.Component<ReplaceOverlengthWithText, Widget>("ReplaceOverlengthWithText")
      .Member("textCom", &ReplaceOverlengthWithText::textCom)
      .Member("replaceStr", &ReplaceOverlengthWithText::replaceStr)
      .Method("SetText", &ReplaceOverlengthWithText::SetText);

  // Colour and width are bound as getter and setter pairs, so a script's assignment runs the
  // setter instead of writing a field.
  types.Component<TextOutline, MeshEffect>("UI.UIComponent.TextOutline")
      .Member("OutlineColor", &TextOutline::OutlineColor, &TextOutline::SetOutlineColor)
      .Member("OutlineWidth", &TextOutline::OutlineWidth, &TextOutline::SetOutlineWidth)
      .Method("ModifyMesh", &TextOutline::ModifyMesh);
}
