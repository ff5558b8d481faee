/*
 * Turns pointer events, interactability and enabling into one visible state, and clicks or submits
 * into a single activation. The pointer handlers set the hovered_ and pressed_ flags and call
 * ShowState, which picks a look from them for Show to put on the graphic. ClickControl passes a
 * fit click or submit on to OnActivated, which its subclasses fill in.
 */
#include "engine/widgets/controls/control.h"

#include "engine/core/context.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/events/ui_events.h"
#include "engine/widgets/graphics/image.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) ShowState(fadeSeconds);
}

bool Control::IsInteractable() const { return IsActive() && interactable_ && InteractableAt(node()); }

void Control::Select() { State<UiEvents>().Select(node()); }

void Control::OnPointerEnter(PointerEvent&) {
  hovered_ = true;
  ShowState(fadeSeconds);
}

void Control::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  ShowState(fadeSeconds);
}

void Control::OnPointerDown(PointerEvent& event) {
  if (!Takes(event)) return;
  pressed_ = true;
  ShowState(fadeSeconds);
  Select();
}

void Control::OnPointerUp(PointerEvent& event) {
  // Interactability is not asked for here, so a control switched off during a press still drops
  // pressed_.
  if (!event.primary()) return;
  pressed_ = false;
  ShowState(fadeSeconds);
}

void Control::OnDisable() {
  hovered_ = pressed_ = false;
  // Goes to Show directly, since ShowState does nothing once the control is inactive.
  Show(Color::White(), nullptr, 0);
}

void Control::ShowState(float seconds) {
  if (!IsActive()) return;
  // The order ranks the states: disabled hides a press, and a press hides a hover.
  if (!IsInteractable()) return Show(disabledColor, disabledSprite, seconds);
  if (pressed_) return Show(pressedColor, pressedSprite, seconds);
  hovered_ ? Show(hoverColor, hoverSprite, seconds) : Show(normalColor, nullptr, seconds);
}

void Control::Show(Color tint, const std::shared_ptr<Sprite>& sprite, float seconds) {
  const Ref<Graphic> graphic = targetGraphic ? targetGraphic : node().GetComponent<Graphic>();
  if (graphic && transition == Transition::Tint) graphic->CrossFadeColor(tint, seconds, true);
  if (const auto image = graphic.As<Image>(); image && transition == Transition::SwapSprite)
    image->SetOverrideSprite(sprite);
}

void ClickControl::OnPointerClick(PointerEvent& event) {
  if (Takes(event)) OnActivated();
}

void ClickControl::OnSubmit(UiEvent& event) {
  if (!dynamic_cast<PointerEvent*>(&event) && IsInteractable()) OnActivated();
}

}  // namespace engine
