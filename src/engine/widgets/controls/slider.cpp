/*
 * Turns presses, drags and arrow keys into a value, and places the handle and the fill to show it.
 * Input goes through SetValue to Set, which limits the value, stops if nothing changed, and calls
 * Arrange before it raises onValueChanged. Subclasses supply the range and the conversion between
 * value and track fraction.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/widgets/graphics/image.h"

namespace engine {

void TrackControl::OnEnable() {
  Control::OnEnable();
  // Set skips Arrange while the control is inactive, so the look catches up here. No event is
  // raised for a value that gets limited at this point.
  value_ = Limit(value_);
  Arrange();
}

void TrackControl::Set(float value, bool notify) {
  if (std::isnan(value) || !Change(value_, Limit(value))) return;
  if (IsActive()) Arrange();
  if (notify) Raise(onValueChanged, value_);
}

// Measured in the track's own space and not clamped: with a minimum of -100 and a width of 200, a
// point at 50 gives 0.75, or 0.25 when reversed.
std::optional<float> TrackControl::FractionAt(const PointerEvent& event) const {
  const Ref<UiRect> child = runner();
  const Ref<UiRect> track = child && child->node().parent() ? child->node().parent()->rect() : Ref(rect());
  const auto point = track ? ScreenToLocal(*track, event.position, event.pressCamera()) : std::nullopt;
  const int axis = AxisOf(direction_);
  // Written as a negated comparison so that a NaN size is refused along with an empty track,
  // before the division.
  if (!point || !(track->rect().size()[axis] > 0)) return std::nullopt;
  const float fraction = (*point - track->rect().min())[axis] / track->rect().size()[axis];
  return IsReversed(direction_) ? 1 - fraction : fraction;
}

void TrackControl::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  const auto fraction = FractionAt(event);
  if (!Takes(event) || !fraction) return;
  const bool onHandle = handleRect_ && ContainsScreenPoint(*handleRect_, event.position, event.pressCamera());
  // Keeps the handle from jumping to the pointer: pressed at 0.53 with its middle at 0.5, the grip
  // is 0.03, and a drag to 0.73 puts the middle at 0.7.
  grip_ = onHandle ? *fraction - handleFraction() : 0;
  if (!onHandle) SetValue(ValueAt(*fraction));
}

void TrackControl::OnDrag(PointerEvent& event) {
  const auto fraction = FractionAt(event);
  if (Takes(event) && fraction) SetValue(ValueAt(*fraction - grip_));
}

void TrackControl::OnMove(AxisEvent& event) {
  const float steps = event.direction[AxisOf(direction_)];
  if (IsInteractable()) SetValue(value_ + keyStep() * (IsReversed(direction_) ? -steps : steps));
}

void TrackControl::Stretch(const Ref<UiRect>& rect, float from, float to) const {
  const int axis = AxisOf(direction_);
  Vector2 min = Vector2::Zero(), max = Vector2::One();
  // Reversal mirrors the stretch and swaps its ends: 0 to 0.3 becomes 0.7 to 1. The other axis
  // keeps its full span.
  min[axis] = IsReversed(direction_) ? 1 - to : from;
  max[axis] = IsReversed(direction_) ? 1 - from : to;
  if (rect) rect->SetAnchorMin(min);
  if (rect) rect->SetAnchorMax(max);
}

float Slider::Limit(float value) const {
  const float inside = Clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? std::nearbyint(inside) : inside;
}

void Slider::Arrange() {
  const float fraction = normalizedValue();
  const Ref<Image> image = fillRect_ ? fillRect_->node().GetComponent<Image>() : nullptr;
  const bool filled = image && image->drawType() == Image::Type::Filled;
  if (filled) image->SetFillAmount(fraction);
  // A filled image shows the value by its fill amount, so its rectangle spans the whole track;
  // shrinking both would apply the fraction twice.
  Stretch(fillRect_, 0, filled ? 1 : fraction);
  Stretch(handleRect(), fraction, fraction);
}

}  // namespace engine
