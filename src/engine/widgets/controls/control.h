#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/widgets/events/handlers.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/world/wired_call.h"

namespace engine {

class Types;

/// A widget that the player works. It shows its state on a graphic, and a press selects it.
class Control : public Widget,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler {
 public:
  enum class Transition { Plain, Tint, SwapSprite };

  /// The graphic that shows the state; without one, that of the control's own node.
  Ref<Graphic> targetGraphic;
  Transition transition = Transition::Tint;
  Color normalColor = Color::White();
  Color hoverColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeSeconds = 0.1f;
  std::shared_ptr<Sprite> hoverSprite, pressedSprite, disabledSprite;

  /// The template's handlers of the control's main event. They run before its listeners, with the same arguments, and
  /// stay when those are cleared.
  std::vector<WiredCall> wires;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Whether it is enabled, and both it and its canvas groups are interactable.
  bool IsInteractable() const;
  void Select();

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void OnEnable() override { ShowState(0); }
  void OnDisable() override;
  void OnParentChanged() override { ShowState(0); }

  bool Takes(const PointerEvent& event) const { return event.primary() && IsInteractable(); }

  template <class... Args>
  void Raise(const Event<Args...>& event, std::type_identity_t<Args>... arguments) {
    const std::vector<Value> values{Value(arguments)...};
    for (const WiredCall& wire : std::vector(wires)) wire(values);
    event(arguments...);
  }

 private:
  void OnGroupChanged() override { ShowState(fadeSeconds); }
  void ShowState(float seconds);
  void Show(Color tint, const std::shared_ptr<Sprite>& sprite, float seconds);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

/// A control that is worked by a click, or by the Enter key while it is selected.
class ClickControl : public Control, public PointerClickHandler, public SubmitHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
  /// Passes over a submit that carries pointer data, since a click follows that one.
  void OnSubmit(UiEvent& event) override;

 private:
  virtual void OnActivated() = 0;
};

class Button : public ClickControl {
 public:
  Event<> onClick;

  /// Runs the wired handlers and the listeners, whatever state the button is in.
  void Click() { Raise(onClick); }

 private:
  void OnActivated() override { Click(); }
};

}  // namespace engine
