/*
 * Builds an accordion by cloning a template entry found under Viewport/Content, and keeps the
 * clones for reuse: clearing hides nodes and resets a count, and later additions take up the
 * hidden clones before making new ones. Init has to resolve the template first, which AddMenu sees
 * to by itself. An item click travels from its button through the owning entry to OnValueChange. A
 * header click goes to OnClickMenu, which folds, notifies and then starts the scroll routine.
 */
#include "ui/widgets/smart_menu.h"

#include "engine/core/log.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "ui/widgets/sprite_manager.h"

using namespace engine;

namespace {

// A missing root, path or component gives null, so lookups can be chained and only the end result
// tested.
template <class T>
Ref<T> ComponentAt(const Ref<Node>& root, std::string_view path) {
  const Ref<Node> node = root ? root->FindChild(path) : nullptr;
  return node ? node->GetComponent<T>() : nullptr;
}

// No title means an empty text, not an unchanged one; a reused clone would otherwise still show
// its former title.
void SetTitle(const Ref<engine::Text>& text, const MaybeText& title) {
  if (text) text->SetText(title.value_or(""));
}

}  // namespace

void SmartMenu::MenuClass::SetSubMenuVisible(bool visible) {
  isSubMenuVisible = visible;
  if (sign) sign->node().transform().SetLocalEulerAngles({0, 0, visible ? 180.f : 0.f});
  // SubMenuCount keeps spare clones out of this: with 5 items made and 2 in use, opening shows the
  // first 2 and the other 3 stay hidden.
  for (int i = 0; i < SubMenuCount && i < std::ssize(SubMenu); ++i) {
    if (SubMenu[i]->Root) SubMenu[i]->Root->SetActive(visible);
  }
}

void SmartMenu::MenuClass::SetBackground(const std::shared_ptr<Sprite>& sprite) {
  // Without a sprite the background keeps the one it has.
  if (!sprite) {
    LogError("Set Menu Image Faild! Check 'SmartMenu.image_focus/image_unfocus'");
    return;
  }
  if (bg) bg->SetSprite(sprite);
}

void SmartMenu::MenuClass::OnClickItem(int item) const {
  // Listeners get the entry first and the item second, both from 0: the third item of the second
  // entry arrives as (1, 2).
  if (parent) parent->OnValueChange(index, item);
}

void SmartMenu::Init() {
  // AddMenu may run Init before OnStart does. Without this guard the later call would clear
  // `menus` while the clones already made stayed in the scene.
  if (isInit) return;
  const Ref<Node> parent = node().parent();
  ViewPortRect = parent ? parent->rect() : nullptr;
  Content = node().FindChild("Viewport/Content");
  if (Content) {
    ContentRect = Content->rect();
    Content->transform().SetLocalPosition({0, 0, 0});
    SubViewPrefab = Content->FindChild("SubView");
  }
  // The template itself must not appear as an entry; NewMenu switches on each clone it makes.
  if (SubViewPrefab) SubViewPrefab->SetActive(false);
  menus.clear();
  // Set on the template, so that every clone has them.
  if (!menuElement) menuElement = ComponentAt<LayoutElement>(node(), "Viewport/Content/SubView/Menu");
  if (!subMenuElement) subMenuElement = ComponentAt<LayoutElement>(node(), "Viewport/Content/SubView/SubMenu");
  // The heights are applied once, so MenuHeight has to be set before Init. A later change would
  // reach the arithmetic in ScrollTo but not the headers.
  if (menuElement) menuElement->SetMinHeight(MenuHeight);
  if (subMenuElement) subMenuElement->SetMinHeight(SubMenuHeight);
  Scroll = node().GetComponent<Scroller>();
  if (const Ref<UiRect> own = node().rect()) {
    own->SetOffsetMin({0, 0});
    own->SetOffsetMax({0, 0});
  }
  LogInfo("Init SmartMenu.....");
  isInit = true;
}

SmartMenu::MenuClass* SmartMenu::At(int menu) const {
  // The list also holds hidden entries, so this is no test for being in view: with 3 entries made
  // and 1 in view, index 2 is found and 3 is not.
  return menu >= 0 && menu < std::ssize(menus) ? menus[menu].get() : nullptr;
}

// Needs SubViewPrefab and Content to be present; AddMenu tests both before calling.
std::shared_ptr<SmartMenu::MenuClass> SmartMenu::NewMenu(const MaybeText& title) {
  auto entry = std::make_shared<MenuClass>();
  // This equals the entry's coming place in `menus`, because AddMenu makes a new entry only when
  // the count in view has reached the size of the list. The click handler below captures it, and
  // reuse leaves it unchanged.
  entry->index = menusInView;
  Node& root = Instantiate(*SubViewPrefab, Content);
  root.transform().SetLocalScale({1, 1, 1});
  root.SetActive(true);
  entry->Root = root;
  entry->Menu = root.FindChild("Menu");
  entry->SubMenuPrefab = root.FindChild("SubMenu");
  if (entry->SubMenuPrefab) entry->SubMenuPrefab->SetActive(false);
  entry->title = ComponentAt<engine::Text>(entry->Menu, "Text");
  entry->icon = ComponentAt<Image>(entry->Menu, "Icon");
  entry->sign = ComponentAt<Image>(entry->Menu, "Sign");
  entry->bg = ComponentAt<Image>(entry->Menu, "BG");
  if (const Ref<Button> button = entry->Menu ? entry->Menu->GetComponent<Button>() : nullptr) {
    button->onClick.Add([self = Ref<SmartMenu>(*this), index = entry->index] {
      if (self) self->OnClickMenu(index);
    });
  }
  entry->parent = *this;
  entry->subMenuHeight = SubMenuHeight;
  SetTitle(entry->title, title);
  return entry;
}

void SmartMenu::AddMenu(const MaybeText& title) {
  if (!isInit) Init();
  // After three entries and RemoveAllMenus the count is 0, so the next three additions take
  // entries 0, 1 and 2 again and a fourth is cloned.
  if (menusInView < std::ssize(menus)) {
    MenuClass& entry = *menus[menusInView];
    if (entry.Root) entry.Root->SetActive(true);
    SetTitle(entry.title, title);
  } else {
    // Leaving here skips the increment below, so the count does not cover an entry that was never
    // made.
    if (!SubViewPrefab || !Content) return;
    menus.push_back(NewMenu(title));
  }
  ++menusInView;
}

void SmartMenu::AddSubMenu(int menu, const MaybeText& title) {
  MenuClass* entry = At(menu);
  if (!entry) return;
  SubMenuItem* item = nullptr;
  if (entry->SubMenuCount < std::ssize(entry->SubMenu)) {
    item = entry->SubMenu[entry->SubMenuCount].get();
  } else {
    if (!entry->SubMenuPrefab || !entry->Root) return;
    auto made = std::make_shared<SubMenuItem>();
    made->Index = entry->SubMenuCount;
    Node& root = Instantiate(*entry->SubMenuPrefab, entry->Root);
    root.transform().SetLocalScale({1, 1, 1});
    made->Root = root;
    made->element = root.GetComponent<LayoutElement>();
    made->pivot = root.FindChild("Pivot");
    made->title = ComponentAt<engine::Text>(made->pivot, "Text");
    if (const Ref<Button> button = root.GetComponent<Button>()) {
      // The item is held weakly so that the button's handler does not keep it alive once the entry
      // has dropped it.
      button->onClick.Add([item = std::weak_ptr<SubMenuItem>(made)] {
        if (const auto shown = item.lock()) shown->onClickItem(shown->Index);
      });
    }
    if (made->element) made->element->SetMinHeight(entry->subMenuHeight);
    // The entry owns its items, and each item owns this callback. A shared pointer to the entry
    // would close that circle and none of them would be freed.
    made->onClickItem = [entry = std::weak_ptr<MenuClass>(menus[menu])](int index) {
      if (const auto owner = entry.lock()) owner->OnClickItem(index);
    };
    entry->SubMenu.push_back(made);
    item = made.get();
  }
  SetTitle(item->title, title);
  item->isVisible = true;
  if (item->Root) item->Root->SetActive(true);
  ++entry->SubMenuCount;
}

void SmartMenu::SetMenuTitle(int menu, const MaybeText& title) {
  if (MenuClass* entry = At(menu)) SetTitle(entry->title, title);
}

void SmartMenu::SetMenuIcon(int menu, const MaybeText& spName) {
  if (MenuClass* entry = At(menu)) SpriteManager::Instance().SetImage(entry->icon, spName, false);
}

void SmartMenu::SetMenuSign(int menu, const MaybeText& spName) {
  if (MenuClass* entry = At(menu)) SpriteManager::Instance().SetImage(entry->sign, spName, false);
}

void SmartMenu::SetMenuActive(int menu, bool active) {
  MenuClass* entry = At(menu);
  if (!entry) return;
  // Unlike a header click, this neither notifies listeners nor scrolls, and it leaves lastMenu as
  // it was.
  entry->SetSubMenuVisible(active);
  entry->SetBackground(active ? image_focus : image_unfocus);
}

void SmartMenu::SetSubMenuActive(int menu, int subMenu, bool active) {
  MenuClass* entry = At(menu);
  if (!entry || subMenu < 0 || subMenu >= std::ssize(entry->SubMenu)) return;
  SubMenuItem& item = *entry->SubMenu[subMenu];
  // SubMenuCount is not touched, so a hidden item keeps its place and the next AddSubMenu does not
  // take it over.
  item.isVisible = active;
  if (item.Root) item.Root->SetActive(active);
}

void SmartMenu::RemoveAllMenus() {
  for (const auto& entry : menus) {
    if (entry->Root) entry->Root->SetActive(false);
  }
  // The entries stay in `menus` for reuse. Their items and item counts are left alone;
  // RemoveAllSubMenus resets those.
  menusInView = 0;
}

void SmartMenu::RemoveAllSubMenus() {
  for (int menu = 0; menu < std::ssize(menus); ++menu) RemoveSubMenus(menu);
}

void SmartMenu::RemoveMenu(int menu) {
  MenuClass* entry = At(menu);
  if (!entry) return;
  if (entry->Root) entry->Root->SetActive(false);
  menusInView = std::max(menusInView - 1, 0);
}

void SmartMenu::RemoveSubMenus(int menu) {
  MenuClass* entry = At(menu);
  if (!entry) return;
  for (const auto& item : entry->SubMenu) {
    if (item->Root) item->Root->SetActive(false);
  }
  entry->SubMenuCount = 0;
}

void SmartMenu::RemoveSubMenu(int menu, int subMenu) {
  MenuClass* entry = At(menu);
  if (!entry || subMenu < 0 || subMenu >= std::ssize(entry->SubMenu)) return;
  if (const Ref<Node>& root = entry->SubMenu[subMenu]->Root) root->SetActive(false);
  entry->SubMenuCount = std::max(entry->SubMenuCount - 1, 0);
}

Ref<Node> SmartMenu::GetMenu(int menu) const {
  // This is the header node, not the root that holds the header together with its items.
  if (MenuClass* entry = At(menu)) return entry->Menu;
  LogError("GetMenu failed! Index start from 0.");
  return nullptr;
}

Ref<Node> SmartMenu::GetSubMenuPivot(int menu, int subMenu) const {
  MenuClass* entry = At(menu);
  if (!entry) {
    LogError("Get menu pivot failed! Index start from 0.");
    return nullptr;
  }
  if (subMenu < 0 || subMenu >= std::ssize(entry->SubMenu)) return nullptr;
  return entry->SubMenu[subMenu]->pivot;
}

int SmartMenu::GetSubMenusCount(int menu) const {
  if (MenuClass* entry = At(menu)) return entry->SubMenuCount;
  LogError("GetSubMenusCount() failed! Index start from 0.");
  return 0;
}

void SmartMenu::OnClickMenu(int menu) {
  MenuClass* entry = At(menu);
  if (!entry) return;
  // -1 means that no header has been clicked yet. A second click on the same header skips this
  // block, so the toggle below folds it shut while it keeps the focus sprite.
  if (lastMenu != -1 && lastMenu != menu) {
    if (MenuClass* last = At(lastMenu)) {
      last->SetBackground(image_unfocus);
      last->SetSubMenuVisible(false);
    }
  }
  entry->SetBackground(image_focus);
  entry->SetSubMenuVisible(!entry->isSubMenuVisible);
  // Listeners run before the scroll is measured, so items they add or remove count towards the
  // content height. They still see the previous header in lastMenu.
  OnClickMenuCallback(menu);
  if (node().activeInHierarchy()) StartRoutine(ScrollTo(menu));
  lastMenu = menu;
}

Routine SmartMenu::ScrollTo(int menu) {
  co_await EndOfFrame();
  if (!ContentRect || !ViewPortRect) co_return;
  const float contentHeight = ContentRect->rect().height, viewHeight = ViewPortRect->rect().height;
  float y = 0;
  if (contentHeight >= viewHeight) {
    // Only the headers above lie before it, all shut by now, with the content's spacing of 2 between them.
    y = (MenuHeight + 2) * static_cast<float>(menu);
    // Stops at the content's end. With headers of 70, entry 3 starts at 72 * 3 = 216; in a content
    // of 600 and a view of 500, only 384 would remain below that, so y becomes 600 - 500 = 100.
    if (contentHeight - y < viewHeight) y = contentHeight - viewHeight;
  }
  ContentRect->SetAnchoredPosition({ContentRect->anchoredPosition().x, y});
}

void SmartMenu::ResetScrollToTop(float paddingTop) {
  // x and z go back to 0 as well; with a padding of 0 this is the position Init sets.
  if (Content) Content->transform().SetLocalPosition({0, paddingTop, 0});
}
