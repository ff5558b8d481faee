#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/text.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/ui_rect.h"

namespace engine {
class Image;
class LayoutElement;
class Scroller;
class Sprite;
class Text;
}  // namespace engine

/// An accordion menu in a scroll view: entries whose headers fold their items open under them. A header click
/// focuses its entry, folds it, shuts the one open before, and scrolls the header to the top once the layout has
/// followed. Removed entries and items are only hidden, and adding shows them again first.
class SmartMenu : public engine::Component {
 public:
  class SubMenuItem;

  /// One entry: its header and its items.
  class MenuClass : public engine::Object {
   public:
    int index = 0;
    int SubMenuCount = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon, sign, bg;
    engine::Ref<SmartMenu> parent;
    engine::Ref<engine::Node> Root, Menu, SubMenuPrefab;
    std::vector<std::shared_ptr<SubMenuItem>> SubMenu;
    bool isSubMenuVisible = false;
    float subMenuHeight = 10;

    /// Folds open or shut, turning the sign and showing or hiding the items in use.
    void SetSubMenuVisible(bool visible);
    void SetBackground(const std::shared_ptr<engine::Sprite>& sprite);
    void OnClickItem(int item) const;
  };

  class SubMenuItem : public engine::Object {
   public:
    int Index = 0;
    engine::Ref<engine::Node> Root;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::LayoutElement> element;
    engine::Ref<engine::Node> pivot;
    bool isVisible = true;
    engine::Callback<void(int)> onClickItem;
  };

  engine::Ref<engine::Node> Content, SubViewPrefab;
  engine::Ref<engine::UiRect> ContentRect, ViewPortRect;
  engine::Ref<engine::Scroller> Scroll;
  std::vector<std::shared_ptr<MenuClass>> menus;
  engine::Delegate<int, int> OnValueChange;
  engine::Delegate<int> OnClickMenuCallback;
  int menusInView = 0;
  bool isInit = false;
  int lastMenu = -1;
  engine::Ref<engine::LayoutElement> menuElement, subMenuElement;
  float MenuHeight = 70;
  float SubMenuHeight = 60;
  std::shared_ptr<engine::Sprite> image_unfocus, image_focus;

  void Init();
  void AddOnValueChange(const engine::Callback<void(int, int)>& listener) { OnValueChange += listener; }
  void AddOnClickMenu(const engine::Callback<void(int)>& listener) { OnClickMenuCallback += listener; }
  void AddMenu(const engine::MaybeText& title);
  void AddSubMenu(int menu, const engine::MaybeText& title);
  void SetMenuTitle(int menu, const engine::MaybeText& title);
  /// The icon and the sign go to the sprite manager by name, which leaves the images as the template made them.
  void SetMenuIcon(int menu, const engine::MaybeText& spName);
  void SetMenuSign(int menu, const engine::MaybeText& spName);
  void SetMenuActive(int menu, bool active);
  void SetSubMenuActive(int menu, int subMenu, bool active);
  void RemoveAllMenus();
  void RemoveAllSubMenus();
  void RemoveMenu(int menu);
  void RemoveSubMenus(int menu);
  void RemoveSubMenu(int menu, int subMenu);
  engine::Ref<engine::Node> GetMenu(int menu) const;
  engine::Ref<engine::Node> GetSubMenuPivot(int menu, int subMenu) const;
  int GetMenuInView() const { return menusInView; }
  int GetSubMenusCount(int menu) const;
  void OnClickMenu(int menu);
  void ResetScrollToTop(float paddingTop);

 private:
  void OnStart() override { Init(); }

  /// The entry, or null for an index outside the list.
  MenuClass* At(int menu) const;
  std::shared_ptr<MenuClass> NewMenu(const engine::MaybeText& title);
  /// Scrolls the clicked header to the top once this frame's layout is done.
  engine::Routine ScrollTo(int menu);
};
