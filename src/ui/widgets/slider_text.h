#pragma once

#include "engine/world/component.h"

namespace engine {
class Slider;
class Text;
class UiEvent;
}  // namespace engine

/// A number that the player changes by pressing it and dragging up or down. While pressed, a vertical slider shows
/// and a second text follows the live value. The slider counts steps; what is shown is its value times the step.
class SliderText : public engine::Component {
 public:
  engine::Ref<engine::Slider> mySlider;
  engine::Ref<engine::Text> myEditText, myShowText;
  float height = 0;
  bool isPointDown = false;
  float mstep = 1;

  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetValue(float value);
  /// Throws a FormatError when the resting text is no number.
  float GetValue() const;
  float Step() const { return mstep; }
  void SetStep(float step) { mstep = step; }

 private:
  void OnCreate() override;
  void OnStart() override;

  std::string Shown() const;
  void OnPointerDown();
  void OnDrag(const engine::UiEvent* event);
  void OnPointerUp();
};
