/*
 * Runs a single header whose list of items slides in and out under a mask, and reports the picked
 * item through OnValueChange. Init finds the nodes and the item template by path and must run
 * before items are added. Clicks on the header and on items both lead to OnClickMenu, which starts
 * the slide; OnSlideEnd then flips isVisible. While isInTween is set, further clicks are dropped.
 * Hidden items are reused before new ones are cloned.
 */
#include "ui/widgets/smart_menu_up.h"

#include "engine/core/log.h"
#include "engine/widgets/events/event_trigger.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "ui/tween/tween_tools.h"

using namespace engine;
using com::game::TweenTool::TweenTools;

void SmartMenuUp::SubMenu::SetTitle(const std::string& text) const {
  if (!title) return;
  title->SetText(text);
  // An item added without a title never gets here, so its text node keeps the state it had.
  title->node().SetActive(true);
}

void SmartMenuUp::Init() {
  const Ref<Node> list = node().FindChild("Mask/SubMenus");
  group = list ? list->rect() : nullptr;
  const Ref<Node> item = list ? list->FindChild("Pivot") : nullptr;
  pivot = item ? Ref<Transform>(item->transform()) : nullptr;
  if (item) {
    // Set on the template, so the clones made in AddSubMenu carry the height too.
    if (const Ref<LayoutElement> element = item->GetComponent<LayoutElement>()) element->SetMinHeight(SubMenuHeight);
    item->SetActive(false);
  }
  mask = node().FindChild("Mask");
  const Ref<Node> arrow = node().FindChild("Sign");
  sign = arrow ? arrow->rect() : nullptr;
  Addlistener(node(), [self = Ref<SmartMenuUp>(*this)](UiEvent* event) {
    if (self) self->OnClickMenu(event);
  });
  isInit = true;
}

void SmartMenuUp::Addlistener(Node& object, const EventCallback& callback) {
  // The trigger passes a reference but the callback takes a pointer, which lets OnValeeChange call
  // OnClickMenu with no event at all.
  object.AddComponent<EventTrigger>().On(EventTrigger::Kind::PointerClick).Add([callback](UiEvent& event) {
    callback(&event);
  });
}

void SmartMenuUp::AddSubMenu(const MaybeText& title) {
  // A reused item keeps the index and click handler it was made with, so only its node and title
  // are dealt with here.
  if (curActive < std::ssize(menus)) {
    const SubMenu& item = *menus[curActive];
    if (item.root) item.root->SetActive(true);
    if (title) item.SetTitle(*title);
  } else {
    if (!pivot || !group) return;
    auto item = std::make_shared<SubMenu>();
    Node& root = Instantiate(pivot->node(), group->node());
    root.transform().SetLocalScale({1, 1, 1});
    item->root = root;
    item->index = curActive;
    item->parent = *this;
    const Ref<Node> text = root.FindChild("Text");
    item->title = text ? text->GetComponent<engine::Text>() : nullptr;
    Addlistener(root, [self = Ref<SmartMenuUp>(*this), index = item->index](UiEvent*) {
      if (self) self->OnValeeChange(index);
    });
    root.SetActive(true);
    menus.push_back(item);
    if (title) item->SetTitle(*title);
  }
  Repivot();
  ++curActive;
  if (sign) sign->node().SetActive(true);
}

void SmartMenuUp::Repivot() {
  if (node().activeInHierarchy()) StartRoutine(RepivotAfterLayout());
}

Routine SmartMenuUp::RepivotAfterLayout() {
  co_await EndOfFrame();
  // The wait lets the layout take in items added this frame before the height is read. Minus the
  // height is the shut position: a list 240 high rests at y -240 when shut and at 0 when open.
  if (group) group->SetLocalPosition({group->localPosition().x, -group->rect().height, 0});
  co_await NextFrame();
}

void SmartMenuUp::OnClickMenu(UiEvent* /*eventData*/) {
  if (isInTween || !group) return;
  if (mask) mask->SetActive(true);
  const float height = group->rect().height;
  isInTween = true;
  if (isVisible) {
    if (sign) sign->SetLocalEulerAngles({0, 0, 0});
  } else {
    Repivot();
    if (sign) sign->SetLocalEulerAngles({0, 0, 180});
  }
  // isVisible still holds the state before the slide, so the target is the opposite one: 0 when
  // opening, -height when shutting.
  TweenTools::DoLocalMoveY(
      *group, isVisible ? -height : 0, kSlideSeconds, kSlideEase,
      [self = Ref<SmartMenuUp>(*this)](const Value&) {
        if (self) self->OnSlideEnd();
      },
      Value());
}

void SmartMenuUp::OnSlideEnd() {
  // DestroySubMenu clears isInTween, so a slide that ends after it is ignored here and does not
  // flip isVisible.
  if (!isInTween) return;
  isInTween = false;
  isVisible = !isVisible;
  // The mask goes off only after the shutting slide has ended, so the list stays visible while it
  // moves away.
  if (!isVisible && mask) mask->SetActive(false);
}

void SmartMenuUp::OnValeeChange(int index) {
  // A pick made during a slide is dropped whole: nothing is reported and the list is not toggled.
  if (isInTween) return;
  OnValueChange(index);
  OnClickMenu(nullptr);
}

void SmartMenuUp::RemoveSubMenus() {
  for (const auto& item : menus) {
    if (item->root) item->root->SetActive(false);
  }
  curActive = 0;
  // With no items left there is nothing to unfold, so the sign goes too; the next AddSubMenu
  // brings it back.
  if (sign) sign->node().SetActive(false);
}

void SmartMenuUp::RemoveSubMenu(int index) {
  if (index >= std::ssize(menus)) {
    LogError("RemoveSubMenu(index) faild! Index out of lenght.");
    return;
  }
  if (index < 0) return;
  if (menus[index]->root) menus[index]->root->SetActive(false);
  curActive = std::max(curActive - 1, 0);
}

Ref<Node> SmartMenuUp::GetSubMenu(int index) const {
  if (index < 0 || index >= std::ssize(menus)) {
    LogError("GetSubMenu(index) faild! Index out of lenght.");
    return nullptr;
  }
  return menus[index]->root;
}

void SmartMenuUp::DestroySubMenu() {
  // The items are moved out and the members reset before any node is destroyed, so code run by the
  // destruction finds an empty menu and not half-removed items.
  const auto items = std::move(menus);
  menus.clear();
  curActive = 0;
  for (const auto& item : items) {
    if (item->root) DestroyImmediate(item->root);
  }
  if (sign) {
    sign->node().SetActive(false);
    sign->SetLocalEulerAngles({0, 0, 0});
  }
  isVisible = false;
  isInTween = false;
}
