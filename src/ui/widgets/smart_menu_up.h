#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/text.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/ui_rect.h"

namespace engine {
class Text;
class UiEvent;
}  // namespace engine

/// A drop-up menu: a click slides a masked list of items up into view, or back down, in half a second. Picking an
/// item reports its index and slides the list away. Clicks and picks during a slide are ignored.
class SmartMenuUp : public engine::Component {
 public:
  using VoidDelegate = engine::Callback<void(const engine::Ref<engine::Node>&)>;
  using EventCallback = engine::Callback<void(engine::UiEvent*)>;

  class SubMenu : public engine::Object {
   public:
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Text> title;
    int index = 0;
    engine::Ref<SmartMenuUp> parent;

    /// Also shows the title's text.
    void SetTitle(const std::string& text) const;
  };

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr int kSlideEase = 12;  // out-quart

  float SubMenuHeight = 70;
  engine::Ref<engine::UiRect> group;
  engine::Ref<engine::Transform> pivot;
  engine::Ref<engine::Node> mask;
  engine::Ref<engine::UiRect> sign;
  std::vector<std::shared_ptr<SubMenu>> menus;
  int curActive = 0;
  bool isVisible = false;
  bool isInTween = false;
  bool isInit = false;
  engine::Delegate<int> OnValueChange;
  /// For the scripts; the menu never calls it.
  VoidDelegate onClick;

  void Init();
  void AddOnValueChange(const engine::Callback<void(int)>& listener) { OnValueChange += listener; }
  void AddSubMenu(const engine::MaybeText& title);
  bool IsMenuVisible() const { return isVisible; }
  void OnValeeChange(int index);
  void OnClickMenu(engine::UiEvent* eventData);
  void RemoveSubMenus();
  void RemoveSubMenu(int index);
  engine::Ref<engine::Node> GetSubMenu(int index) const;
  void DestroySubMenu();
  void ResetToBeginning() { DestroySubMenu(); }
  /// Adds another click trigger to `object` that calls `callback` with the event.
  static void Addlistener(engine::Node& object, const EventCallback& callback);

 private:
  void OnStart() override {
    if (!isInit) Init();
  }

  /// Puts the list just below the mask's window at its new height, once the layout has followed.
  void Repivot();
  engine::Routine RepivotAfterLayout();
  void OnSlideEnd();
};
