/*
 * Maps a low and a high value to thumb positions on the track and turns pointer movement back into
 * values. The thumbs' current positions decide which one stands for the low value, so they may
 * cross during a drag. A press caches the values of both thumbs, the drag works from them when a
 * step is set, and changes reach the script functions through `UpdateValues`. `Init` and the
 * setters move the thumbs without passing through it.
 */
#include "ui/widgets/bi_slider.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "ui/widgets/slider_parts.h"

using namespace engine;
using namespace UI::SliderParts;

void BiSlider::OnCreate() {
  _rt = node().rect();
  // `Init` and later placements use this width, so the slider must be created before `Init` runs;
  // a later resize of the background is not picked up.
  if (background) _width = background->rect().rect().width;
  const auto listen = [this](const Ref<UiRect>& thumb, int index) {
    if (!thumb) return;
    ListenToPress(
        thumb->node(), *this, [this, index] { OnPress(index); }, [this, index] { OnRelease(index); },
        [this, index](const UiEvent* event) { OnDrag(index, event); });
  };
  listen(thumb1, 1);
  listen(thumb2, 2);
}

float BiSlider::Limit(float value) const { return Clamp(value, _min, _max); }

// With a minimum of 10, a range of 40 and a width of 200, the value 20 lies at 50; values outside
// the range land on the nearer end.
float BiSlider::ValueToX(float value) const { return Clamp((value - _min) / _range * _width, 0, _width); }

UiRect& BiSlider::Lower() const {
  // On equal positions this picks thumb1, while the strict comparison in `Upper` picks thumb2, so
  // the two methods do not return the same thumb. Both thumbs must be set.
  return thumb1->anchoredPosition().x <= thumb2->anchoredPosition().x ? *thumb1 : *thumb2;
}

UiRect& BiSlider::Upper() const {
  return thumb1->anchoredPosition().x > thumb2->anchoredPosition().x ? *thumb1 : *thumb2;
}

void BiSlider::UpdateFill() const {
  if (!fill) return;
  UiRect& bar = fill->rect();
  const float low = Lower().anchoredPosition().x, high = Upper().anchoredPosition().x;
  bar.SetAnchoredPosition({Clamp(low, 0, _width), bar.anchoredPosition().y});
  SetWidth(bar, high - low);
}

void BiSlider::Init(float min, float max, float step, float small, float big, const ChangeFunc& smallChangeFunc,
                    const ChangeFunc& bigChangeFunc) {
  _range = max - min;
  _min = min;
  _max = max;
  _step = step;
  _small = Limit(small);
  _big = Limit(big);
  if (thumb1) SetThumbX(*thumb1, ValueToX(_small), _width);
  if (thumb2) SetThumbX(*thumb2, ValueToX(_big), _width);
  if (thumb1 && thumb2) UpdateFill();
  _smallChangeFunc = smallChangeFunc;
  _bigChangeFunc = bigChangeFunc;
  Show(minText, FloatText(_small));
  Show(maxText, FloatText(_big));
}

void BiSlider::SetSmall(float value) { SetEnd(_small, &BiSlider::Lower, minText, value); }

void BiSlider::SetBig(float value) { SetEnd(_big, &BiSlider::Upper, maxText, value); }

void BiSlider::SetEnd(float& stored, UiRect& (BiSlider::*thumb)() const, const Ref<engine::Text>& text, float value) {
  stored = Limit(value);
  // Without both thumbs the value is stored, but the text stays as it was.
  if (!thumb1 || !thumb2) return;
  SetThumbX((this->*thumb)(), ValueToX(value), _width);
  UpdateFill();
  Show(text, FloatText(stored));
}

void BiSlider::OnPress(int thumb) {
  // One thumb is held at a time: a second press is ignored until the first thumb is released.
  if (_isPress || !thumb1 || !thumb2) return;
  _isPress = true;
  (thumb == 1 ? _isPressThumb1 : _isPressThumb2) = true;
  UiRect& pressed = thumb == 1 ? *thumb1 : *thumb2;
  _startPressPosX = pressed.anchoredPosition().x;
  pressed.node().SetAsLastSibling();
  // Asked before the drag moves anything, so the cached pair still tells the moving value from the
  // fixed one after the thumbs cross.
  const bool lower = &pressed == &Lower();
  _cachVarValue = lower ? _small : _big;
  _cachFixValue = lower ? _big : _small;
}

void BiSlider::OnRelease(int thumb) {
  if (!(thumb == 1 ? _isPressThumb1 : _isPressThumb2)) return;
  _isPress = _isPressThumb1 = _isPressThumb2 = false;
}

void BiSlider::OnDrag(int thumb, const UiEvent* event) {
  if (!(thumb == 1 ? _isPressThumb1 : _isPressThumb2) || !_rt || !thumb1 || !thumb2) return;
  UiRect& dragged = thumb == 1 ? *thumb1 : *thumb2;
  const float localX = PointerLocalX(event, *_rt);
  if (_step == 0) {
    SetThumbX(dragged, localX, _width);
    UpdateFill();
    // The values come from where the thumbs now stand, not from the raw pointer position.
    const float x1 = thumb1->anchoredPosition().x, x2 = thumb2->anchoredPosition().x;
    UpdateValues(_min + std::min(x1, x2) * _range / _width, _min + std::max(x1, x2) * _range / _width);
    return;
  }
  // Whole steps from the value at the press; a tie goes to the even step.
  const float steps = std::nearbyint(_range * (localX - _startPressPosX) / _width / _step);
  // With a range of 100, a width of 200 and a step of 5, a thumb pressed at 60 (value 30) and
  // dragged to 87 moves 2.7 steps, rounded to 3, giving 45.
  _curVarValue = Limit(_cachVarValue + _step * steps);
  SetThumbX(dragged, ValueToX(_curVarValue), _width);
  UpdateFill();
  // Sorting lets the thumbs cross: with the fixed value 60, dragging the other from 30 to 75
  // reports 60 as low and 75 as high.
  UpdateValues(std::min(_curVarValue, _cachFixValue), std::max(_curVarValue, _cachFixValue));
}

void BiSlider::UpdateValues(float low, float high) {
  if (!Approximately(low, _small)) {
    _small = Limit(low);
    Show(minText, FloatText(_small));
    _smallChangeFunc(_small);
  }
  if (!Approximately(high, _big)) {
    _big = Limit(high);
    Show(maxText, FloatText(_big));
    _bigChangeFunc(_big);
  }
}
