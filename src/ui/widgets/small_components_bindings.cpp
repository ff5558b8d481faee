/*
 * Registers a set of widget components, plain classes and one enum with the type registry, under
 * the names scripts know them by. RegisterSmallComponentTypes is the entry point and passes the
 * registry through four local helpers, one for each group of types. The strings are independent of
 * the C++ names beside them, so renaming a C++ member leaves scripts alone, while changing a
 * string breaks the scripts that use it.
 */
#include "engine/core/describe.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/graphics/mask.h"
#include "ui/bindings.h"
#include "ui/widgets/button_effect_field.h"
#include "ui/widgets/button_effect_show_ctrl.h"
#include "ui/widgets/element_list.h"
#include "ui/widgets/gui_depth.h"
#include "ui/widgets/language_type_item.h"
#include "ui/widgets/polygon_image.h"
#include "ui/widgets/position_trans.h"
#include "ui/widgets/rendering_agent.h"
#include "ui/widgets/simple_raycast.h"
#include "ui/widgets/sprite_manager.h"
#include "ui/widgets/texture_manager.h"
#include "ui/widgets/ui_canvas_group.h"
#include "ui/widgets/ui_effect.h"
#include "ui/widgets/ui_effect_clip.h"

using namespace engine;

namespace {

void RegisterEffects(Types& types) {
  using UI::UICanvasGroup;
  // `_Alpha` is bound straight to the data member, whereas `alpha` and the three flags go through
  // their setters. A write to `_Alpha` therefore does not pass through SetAlpha.
  types.Component<UICanvasGroup>("UI.UICanvasGroup")
      .Field("_Alpha", &UICanvasGroup::_Alpha)
      .Property("alpha", &UICanvasGroup::alpha, &UICanvasGroup::SetAlpha)
      .Property("interactable", &UICanvasGroup::interactable, &UICanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &UICanvasGroup::blocksRaycasts, &UICanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &UICanvasGroup::ignoreParentGroups, &UICanvasGroup::SetIgnoreParentGroups)
      .Method("IsRaycastLocationValid", &UICanvasGroup::IsRaycastLocationValid);

  types.Component<UIEffect>("UIEffect")
      .Member("effectName", &UIEffect::effectName)
      .Member("duration", &UIEffect::duration)
      .Member("isAutoStop", &UIEffect::isAutoStop)
      .Method("AddOnFinish", &UIEffect::AddOnFinish)
      .Method("AddOnDestroy", &UIEffect::AddOnDestroy)
      .Method("Play", &UIEffect::Play)
      .Method("Stop", &UIEffect::Stop)
      .Method("DestroySelf", &UIEffect::DestroySelf);
  // Types written here with `UI::` carry the prefix `UI.` in their registered name, and the others
  // carry none. A type moved into or out of that namespace needs its string kept as it is if
  // scripts are to go on finding it.
  types.Component<UI::UIEffectClip>("UI.UIEffectClip")
      .Method("SetClipRectTransform", &UI::UIEffectClip::SetClipRectTransform);
  types.Component<UI::UIEffectClipViewport>("UI.UIEffectClipViewport")
      .Member("viewport", &UI::UIEffectClipViewport::viewport);
  types.Component<UI::UIEffectDefaultDepth>("UI.UIEffectDefaultDepth")
      .Member("effectDepth", &UI::UIEffectDefaultDepth::effectDepth);

  types.Component<GuiDepth>("GuiDepth").Member("order", &GuiDepth::order).Member("isUI", &GuiDepth::isUI);
}

void RegisterHitAreas(Types& types) {
  types.Component<RenderingAgent>("RenderingAgent")
      .Member("Boundary", &RenderingAgent::Boundary)
      .Method("SetBoundary", &RenderingAgent::SetBoundary)
      .Method("UpdateRectInfo", &RenderingAgent::UpdateRectInfo);
  // The second type argument names the engine class a widget builds on: SimpleRaycast derives from
  // Graphic. VerySimpleRaycast derives directly from Component and names none.
  types.Component<SimpleRaycast, Graphic>("SimpleRaycast");
  types.Component<VerySimpleRaycast>("VerySimpleRaycast");
  types.Component<PolygonImage, Image>("PolygonImage").Field("collider", &PolygonImage::collider);
  // Both functions are bound as statics, so they are called on the type and need no instance.
  types.Class<PositionTrans>("PositionTrans")
      .Constructor<>()
      .Static("ScreenToLocalForUI", &PositionTrans::ScreenToLocalForUI)
      .Static("ScreenToWorld", &PositionTrans::ScreenToWorld);
}

void RegisterHolders(Types& types) {
  types.Component<UI::ButtonEffectShowCtrl>("UI.ButtonEffectShowCtrl")
      .Member("effectGo", &UI::ButtonEffectShowCtrl::effectGo)
      .Method("SetVisible", &UI::ButtonEffectShowCtrl::SetVisible);
  // Exposed as plain data: a script can construct one and fill in its members, and no method is
  // bound.
  types.Class<ButtonEffectField>("ButtonEffectField")
      .Constructor<>()
      .Member("Button", &ButtonEffectField::Button)
      .Member("IdleEffect", &ButtonEffectField::IdleEffect)
      .Member("ClickEffect", &ButtonEffectField::ClickEffect)
      .Member("localPosition", &ButtonEffectField::localPosition)
      .Member("localScale", &ButtonEffectField::localScale)
      .Member("localEuerAngles", &ButtonEffectField::localEuerAngles)
      .Member("viewportMask", &ButtonEffectField::viewportMask)
      .Member("Flag", &ButtonEffectField::Flag);
  types.Component<ElementList>("ElementList")
      .Member("elementList", &ElementList::elementList)
      .Member("btnEffectList", &ElementList::btnEffectList);

  // The dotted name repeats the C++ nesting of the enum inside LanguageTypeItem. A further
  // language needs its own Constant entry here to be known by name.
  types.Enum<LanguageTypeItem::LanguageType>("LanguageTypeItem.LanguageType")
      .Constant("zh_cn", LanguageTypeItem::LanguageType::zh_cn);
  types.Component<LanguageTypeItem>("LanguageTypeItem")
      .Field("_langType", &LanguageTypeItem::_langType)
      .Field("LanguageKey", &LanguageTypeItem::LanguageKey)
      .Method("SetLangType", &LanguageTypeItem::SetLangType);
}

void RegisterManagers(Types& types) {
  // `New` returns a fresh manager owned by a shared_ptr, while `Instance` reaches the common one,
  // which SmartMenu also uses for its icons and signs. `Instance` is given as a lambda, so the
  // manager is looked up when the property is read and not during registration.
  types.Class<SpriteManager>("SpriteManager")
      .Static("New", [] { return std::make_shared<SpriteManager>(); })
      .StaticProperty("Instance", [] { return Value(SpriteManager::Instance()); })
      .Method("GetSprite", &SpriteManager::GetSprite)
      .Method("SetImage", &SpriteManager::SetImage)
      .Method("Clear", &SpriteManager::Clear);
  // Registered by name alone, with neither a constructor nor members; ResourcesAb below adds just
  // a constructor.
  types.Class<TextureManager>("TextureManager");
  types.Class<ResourcesAb>("ResourcesAb").Constructor<>();
}

}  // namespace

// The helpers above are local to this source, so a new group of types takes effect only once it is
// called from here.
void UI::RegisterSmallComponentTypes(Types& types) {
  RegisterEffects(types);
  RegisterHitAreas(types);
  RegisterHolders(types);
  RegisterManagers(types);
}
