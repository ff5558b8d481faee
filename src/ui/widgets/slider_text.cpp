/*
 * Wires press, drag and release on the resting text to a slider that counts steps. A drag writes
 * only the live text; the release copies that to the resting text, from which GetValue parses its
 * answer, so a value still being dragged is not reported. The step must be set before the limits
 * and the value, which are divided by it when they are given.
 */
#include "ui/widgets/slider_text.h"

#include <cmath>

#include "engine/core/parse.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "ui/widgets/slider_parts.h"

using namespace engine;
using namespace UI::SliderParts;

void SliderText::OnCreate() {
  if (mySlider) height = mySlider->rect().rect().height;
  if (!myEditText) return;
  ListenToPress(
      myEditText->node(), *this, [this] { OnPointerDown(); }, [this] { OnPointerUp(); },
      [this](const UiEvent* event) { OnDrag(event); });
}

void SliderText::OnStart() {
  Show(myEditText, Shown());
  Show(myShowText, Shown());
}

std::string SliderText::Shown() const { return FloatText(mySlider ? mySlider->value() * mstep : 0); }

void SliderText::SetMinValue(float value) {
  // Rounding goes inwards, here up and for the maximum down: with a step of 5, a minimum of 12
  // becomes 3 steps and is shown as 15.
  if (mySlider) mySlider->SetMinValue(std::ceil(value / mstep));
}

void SliderText::SetMaxValue(float value) {
  if (mySlider) mySlider->SetMaxValue(std::floor(value / mstep));
}

void SliderText::SetValue(float value) {
  if (!mySlider) return;
  mySlider->SetValue(value / mstep);
  Show(myShowText, Shown());
  Show(myEditText, Shown());
}

float SliderText::GetValue() const { return myEditText ? Parse<float>(myEditText->text()) : 0; }

void SliderText::OnPointerDown() {
  isPointDown = true;
  if (mySlider) mySlider->node().SetActive(true);
}

void SliderText::OnDrag(const UiEvent* event) {
  if (!isPointDown || !mySlider) return;
  const float range = mySlider->maxValue() - mySlider->minValue();
  // A move as long as `height` covers the whole range: at height 200 and range 10, a move of 20
  // adds 1.
  mySlider->SetValue(mySlider->value() + PointerDeltaY(event) * range / height);
  Show(myShowText, Shown());
}

void SliderText::OnPointerUp() {
  isPointDown = false;
  if (myEditText && myShowText) myEditText->SetText(myShowText->text());
  if (mySlider) mySlider->node().SetActive(false);
}
