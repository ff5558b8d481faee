/*
 * Registers the menu, slider and hexagram widgets with the engine's type table, pairing a name
 * with a C++ member, accessor or function. The one function visible outside runs two file-local
 * helpers, one for menus and one for the rest. The compiler checks the member pointers, so
 * removing a member breaks the build here, but it does not compare the strings with them. Treat
 * the strings as an interface of their own: code and data that refer to a widget by name depend on
 * their exact spelling.
 */
#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/sprite.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/events/ui_event.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/widgets/bi_slider.h"
#include "ui/widgets/multi_map_slider.h"
#include "ui/widgets/slider_text.h"
#include "ui/widgets/smart_menu.h"
#include "ui/widgets/smart_menu_up.h"
#include "ui/widgets/ui_hexagram_widget.h"

using namespace engine;

namespace {

// Both menu widgets are registered here with separate lists, though many names are the same in
// both. A method added to one is not thereby available on the other, and a shared name such as
// "Init" leads to that class's own function.
void RegisterMenus(Types& types) {
  types.Component<SmartMenu>("SmartMenu")
      .Member("MenuHeight", &SmartMenu::MenuHeight)
      .Member("SubMenuHeight", &SmartMenu::SubMenuHeight)
      .Member("image_unfocus", &SmartMenu::image_unfocus)
      .Member("image_focus", &SmartMenu::image_focus)
      .Property("OnValueChange", &SmartMenu::OnValueChange)
      .Property("OnClickMenuCallback", &SmartMenu::OnClickMenuCallback)
      .Method("Init", &SmartMenu::Init)
      .Method("AddOnValueChange", &SmartMenu::AddOnValueChange)
      .Method("AddOnClickMenu", &SmartMenu::AddOnClickMenu)
      .Method("AddMenu", &SmartMenu::AddMenu)
      .Method("AddSubMenu", &SmartMenu::AddSubMenu)
      .Method("SetMenuTitle", &SmartMenu::SetMenuTitle)
      .Method("SetMenuIcon", &SmartMenu::SetMenuIcon)
      .Method("SetMenuSign", &SmartMenu::SetMenuSign)
      .Method("SetMenuActive", &SmartMenu::SetMenuActive)
      .Method("SetSubMenuActive", &SmartMenu::SetSubMenuActive)
      .Method("RemoveAllMenus", &SmartMenu::RemoveAllMenus)
      .Method("RemoveAllSubMenus", &SmartMenu::RemoveAllSubMenus)
      .Method("RemoveMenu", &SmartMenu::RemoveMenu)
      .Method("RemoveSubMenus", &SmartMenu::RemoveSubMenus)
      .Method("RemoveSubMenu", &SmartMenu::RemoveSubMenu)
      .Method("GetMenu", &SmartMenu::GetMenu)
      .Method("GetSubMenuPivot", &SmartMenu::GetSubMenuPivot)
      .Method("GetMenuInView", &SmartMenu::GetMenuInView)
      .Method("GetSubMenusCount", &SmartMenu::GetSubMenusCount)
      .Method("OnClickMenu", &SmartMenu::OnClickMenu)
      .Method("ResetScrollToTop", &SmartMenu::ResetScrollToTop);

  // "VoidDelegate" hands back the callback it is given, so wrapping a function in it changes
  // nothing about the function. "OnValeeChange" and "Addlistener" follow the spelling of the C++
  // members; correcting a string alone would change the registered name.
  types.Component<SmartMenuUp>("SmartMenuUp")
      .Member("SubMenuHeight", &SmartMenuUp::SubMenuHeight)
      .Property("OnValueChange", &SmartMenuUp::OnValueChange)
      .Property("onClick", &SmartMenuUp::onClick)
      .Static("VoidDelegate", [](const SmartMenuUp::VoidDelegate& function) { return function; })
      .Method("Init", &SmartMenuUp::Init)
      .Method("AddOnValueChange", &SmartMenuUp::AddOnValueChange)
      .Method("AddSubMenu", &SmartMenuUp::AddSubMenu)
      .Method("IsMenuVisible", &SmartMenuUp::IsMenuVisible)
      .Method("OnValeeChange", &SmartMenuUp::OnValeeChange)
      .Method("OnClickMenu", &SmartMenuUp::OnClickMenu, {nullptr})
      .Method("RemoveSubMenus", &SmartMenuUp::RemoveSubMenus)
      .Method("RemoveSubMenu", &SmartMenuUp::RemoveSubMenu)
      .Method("GetSubMenu", &SmartMenuUp::GetSubMenu)
      .Method("DestroySubMenu", &SmartMenuUp::DestroySubMenu)
      .Method("ResetToBeginning", &SmartMenuUp::ResetToBeginning)
      .Method("Addlistener", [](SmartMenuUp&, Node& object, const SmartMenuUp::EventCallback& callback) {
        // `Addlistener` is called on the class and needs no menu instance, so the lambda accepts
        // the menu as its first parameter, leaves it unnamed and forwards the other two.
        SmartMenuUp::Addlistener(object, callback);
      });
}

// "Small" and "Big" pair a getter with a setter, so an assignment runs `SetSmall` or `SetBig`,
// which limit the value and move the thumb. Registering the fields `_small` and `_big` directly
// would change the number and leave the thumb, fill and text behind. The slider's drag state is
// not registered.
void RegisterSliders(Types& types) {
  types.Component<BiSlider>("BiSlider")
      .Member("thumb1", &BiSlider::thumb1)
      .Member("thumb2", &BiSlider::thumb2)
      .Member("fill", &BiSlider::fill)
      .Member("background", &BiSlider::background)
      .Member("minText", &BiSlider::minText)
      .Member("maxText", &BiSlider::maxText)
      .Property("Small", &BiSlider::Small, &BiSlider::SetSmall)
      .Property("Big", &BiSlider::Big, &BiSlider::SetBig)
      .Method("Init", &BiSlider::Init);

  // "Step" goes through `Step` and `SetStep`, while "mstep" names the member itself as a `Field`,
  // the same form as the template data of `MultiMapSlider` below.
  types.Component<SliderText>("SliderText")
      .Member("mySlider", &SliderText::mySlider)
      .Member("myEditText", &SliderText::myEditText)
      .Member("myShowText", &SliderText::myShowText)
      .Field("mstep", &SliderText::mstep)
      .Property("Step", &SliderText::Step, &SliderText::SetStep)
      .Method("SetMinValue", &SliderText::SetMinValue)
      .Method("SetMaxValue", &SliderText::SetMaxValue)
      .Method("SetValue", &SliderText::SetValue)
      .Method("GetValue", &SliderText::GetValue);

  // Template data only: the scripts do not reach it.
  types.Component<MultiMapSlider>("MultiMapSlider")
      .Field("minus", &MultiMapSlider::minus)
      .Field("plus", &MultiMapSlider::plus)
      .Field("slip", &MultiMapSlider::slip)
      .Field("fill1", &MultiMapSlider::fill1)
      .Field("fill2", &MultiMapSlider::fill2)
      .Field("fill3", &MultiMapSlider::fill3)
      .Field("background", &MultiMapSlider::background)
      .Field("nowText", &MultiMapSlider::nowText)
      .Field("nowText1", &MultiMapSlider::nowText1);

  // The hexagram is the one type here registered with a second type argument, `RawImage`.
  types.Component<UIHexagramWidget, RawImage>("UIHexagramWidget")
      .Field("_widgetScale", &UIHexagramWidget::_widgetScale)
      .Method("SetPropList", &UIHexagramWidget::SetPropList)
      .Method("PlayAnimation", &UIHexagramWidget::PlayAnimation);
}

}  // namespace

// A new widget needs its registration inside one of these helpers, or in a new helper called from
// here; including its header alone registers nothing.
void UI::RegisterMenuAndSliderTypes(Types& types) {
  RegisterMenus(types);
  RegisterSliders(types);
}
