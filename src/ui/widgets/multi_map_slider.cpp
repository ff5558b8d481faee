/*
 * Turns button repeats and thumb drags into a number of points being added, then redraws the bar
 * and reports the result. Both inputs end in the same steps: limit the amount to the track and the
 * shared pool, place the thumb, and let `UpdateFill` set the fill, the texts and the callback. The
 * pool is global state shared by the bars, and this code reads the free points without deducting
 * what a bar adds.
 */
#include "ui/widgets/multi_map_slider.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/math/scalar.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "engine/world/node.h"
#include "ui/events/gui_event_handler.h"
#include "ui/widgets/slider_parts.h"

using namespace engine;
using namespace UI::SliderParts;

void MultiMapSlider::OnCreate() {
  _rt = node().rect();
  if (background) _width = background->rect().rect().width;
  // The long-press callbacks hold this reference instead of a bare `this` and test it on each
  // call, so a repeat that arrives after the widget is gone does nothing.
  const Ref<MultiMapSlider> self = *this;
  const auto repeat = [self](int d) {
    return [self, d] {
      if (self) self->Change(d);
    };
  };
  if (plus) GuiEventHandler::AddLongPressButtonListenerHost(plus->node(), repeat(+1), 0.5f, 0.1f);
  if (minus) GuiEventHandler::AddLongPressButtonListenerHost(minus->node(), repeat(-1), 0.5f, 0.1f);
  if (!slip) return;
  ListenToPress(
      slip->node(), *this, [this] { OnPress(); }, [this] { _isPress = _isPressThumb1 = false; },
      [this](const UiEvent* event) { OnDrag(event); });
}

float MultiMapSlider::thumbWidth() const { return slip ? slip->rect().width : 0; }

void MultiMapSlider::SetThumbX(float x) const {
  if (slip) UI::SliderParts::SetThumbX(*slip, x, _width);
}

void MultiMapSlider::Init(float fixedAttribute, float addedAttribute, float canUsePoint, float maxAttribute,
                          float /*step*/, const ChangeFunc& valueChangeFunc) {
  if (background) _width = background->rect().rect().width;
  _fixedAttribute = fixedAttribute;
  _addedAttribute = addedAttribute;
  _canUsePoint = canUsePoint;
  _maxAttribute = maxAttribute;
  _valueChangeCall = valueChangeFunc;
  _addingAttribute = 0;
  MMSCommonData& pool = MMSCommonData::Instance();
  // This replaces the whole shared pool: free points are cut to a whole number (7.8 becomes 7) and
  // the five allowances return to 0. Allowances must therefore be set after the last bar's `Init`.
  pool = {.com_latent = std::trunc(canUsePoint)};
  _step = 0;
  if (fill1) SetWidth(fill1->rect(), XOf(_fixedAttribute));
  if (fill2) SetWidth(fill2->rect(), XOf(Settled()));
  if (fill3) SetWidth(fill3->rect(), 0);
  SetThumbX(std::trunc(XOf(Settled()) - thumbWidth()));
  UpdateTexts();
}

void MultiMapSlider::LimitToPool() {
  const MMSCommonData& pool = MMSCommonData::Instance();
  const Ref<Node> parent = node().parent();
  // The bar's place is its parent's index among siblings, so reordering the parents changes which
  // allowance applies. At place 2, with 5 free points and an `mv` of 3, the bar may add 8. Without
  // a parent, or beyond place 4, no pool limit applies.
  const int place = parent ? parent->siblingIndex() : -1;
  const float allowances[] = {pool.pv, pool.lv, pool.mv, pool.tv, pool.rv};
  if (place < 0 || place >= 5) return;
  _addingAttribute = std::min(_addingAttribute, pool.com_latent + allowances[place]);
}

void MultiMapSlider::Change(int d) {
  // A step is a point, kept between nothing added and the full track.
  _addingAttribute = Clamp(_addingAttribute + static_cast<float>(d), 0, _maxAttribute - Settled());
  LimitToPool();
  SetThumbX(XOf(Settled() + _addingAttribute) - thumbWidth());
  UpdateFill();
}

void MultiMapSlider::OnPress() {
  if (_isPress || !slip) return;
  _isPress = _isPressThumb1 = true;
  _startPressPosX = slip->anchoredPosition().x;
  slip->node().SetAsLastSibling();
}

void MultiMapSlider::OnDrag(const UiEvent* event) {
  if (!_isPress || !_rt || !slip) return;
  // On a track 200 wide with a maximum of 100 and 40 points settled, the settled part ends at 80.
  // A pointer at 130 means 65 points, so 25 are being added; left of 80 the addition is 0.
  const float a = PointerLocalX(event, *_rt), b = Settled(), c = XOf(b);
  if (a < c) {
    SetThumbX(c - thumbWidth());
    _addingAttribute = 0;
  } else {
    _addingAttribute = a <= _width ? _maxAttribute * (a / _width) - b : _maxAttribute - b;
    LimitToPool();
    SetThumbX(XOf(b + _addingAttribute) - thumbWidth());
  }
  UpdateFill();
  _startPressPosX = slip->anchoredPosition().x;
}

void MultiMapSlider::UpdateFill() {
  // This width covers the settled points too, not just the added ones: 40 settled and 25 added on
  // that track give 130.
  if (fill3) SetWidth(fill3->rect(), std::max(XOf(Settled() + _addingAttribute), XOf(Settled())));
  UpdateTexts();
  // The callback gets whole points, while `_addingAttribute` keeps its fraction for the next
  // change.
  _valueChangeCall(node(), MMSCommonData::Instance().com_latent, Truncate<int>(_addingAttribute));
}

void MultiMapSlider::UpdateTexts() const {
  const int adding = Truncate<int>(_addingAttribute);
  Show(nowText1, adding >= 1 ? "+" + std::to_string(adding) : "");
  Show(nowText, FloatText(Settled()));
}
