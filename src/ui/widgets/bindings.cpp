#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/sprite.h"
#include "engine/widgets/events/ui_event.h"
#include "ui/widgets/smart_menu.h"
#include "ui/widgets/smart_menu_up.h"

using namespace engine;

namespace {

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
        SmartMenuUp::Addlistener(object, callback);
      });
}

}  // namespace

void UI::RegisterMenuAndSliderTypes(Types& types) { RegisterMenus(types); }
