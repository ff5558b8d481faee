#pragma once

#include "engine/widgets/controls/control.h"

namespace engine {

/// What a slider and a scrollbar share: a value that is set by dragging a handle along its parent's rectangle.
class TrackControl : public Control, public PotentialDragHandler, public DragHandler, public MoveHandler {
 public:
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction) { ChangeLook(direction_, direction); }
  const Ref<UiRect>& handleRect() const { return handleRect_; }
  void SetHandleRect(const Ref<UiRect>& rect) { ChangeLook(handleRect_, rect); }

  void OnPointerDown(PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;
  void OnMove(AxisEvent& event) override;

 protected:
  void OnEnable() override;

  /// The nearest value that it can have.
  virtual float Limit(float value) const = 0;
  /// The value for a handle whose middle is at that fraction of the track.
  virtual float ValueAt(float fraction) const = 0;
  /// Where the handle's middle is now.
  virtual float handleFraction() const = 0;
  /// What an arrow key adds.
  virtual float keyStep() const = 0;
  virtual void Arrange() = 0;
  /// What runs along the track.
  virtual Ref<UiRect> runner() const { return handleRect_; }

  /// Anchors `rect` to a stretch of the track, counted from where the values start.
  void Stretch(const Ref<UiRect>& rect, float from, float to) const;

  template <class T>
  void ChangeLook(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value)) && IsActive()) Arrange();
  }

 private:
  friend void RegisterControlTypes(Types& types);

  void Set(float value, bool notify);
  std::optional<float> FractionAt(const PointerEvent& event) const;

  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<UiRect> handleRect_;
  float grip_ = 0;  ///< From the handle's middle to where it was taken hold of.
};

class Slider : public TrackControl {
 public:
  float minValue() const { return minValue_; }
  void SetMinValue(float value) { ChangeRange(minValue_, value); }
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value) { ChangeRange(maxValue_, value); }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole) { ChangeRange(wholeNumbers_, whole); }

  float normalizedValue() const { return InverseLerp(minValue_, maxValue_, value()); }
  void SetNormalizedValue(float fraction) { SetValue(ValueAt(fraction)); }

  /// Stretched from the start to the value; a filled image on it is filled that far instead.
  const Ref<UiRect>& fillRect() const { return fillRect_; }
  void SetFillRect(const Ref<UiRect>& rect) { ChangeLook(fillRect_, rect); }

 private:
  friend void RegisterControlTypes(Types& types);

  float Limit(float value) const override;
  float ValueAt(float fraction) const override { return Lerp(minValue_, maxValue_, fraction); }
  float handleFraction() const override { return normalizedValue(); }
  float keyStep() const override { return wholeNumbers_ ? 1 : (maxValue_ - minValue_) / 10; }
  void Arrange() override;
  Ref<UiRect> runner() const override { return handleRect() ? handleRect() : fillRect_; }

  template <class T>
  void ChangeRange(T& field, T setting) {
    ChangeLook(field, setting);
    SetValue(value());
  }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  Ref<UiRect> fillRect_;
};

/// Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
 public:
  /// The handle's share of the track.
  float size() const { return size_; }
  void SetSize(float size) { ChangeLook(size_, size > 0 ? Clamp01(size) : 0); }

 private:
  float Limit(float value) const override { return Clamp01(value); }
  float ValueAt(float fraction) const override { return size_ < 1 ? (fraction - size_ / 2) / (1 - size_) : value(); }
  float handleFraction() const override { return Lerp(size_ / 2, 1 - size_ / 2, value()); }
  float keyStep() const override { return 0.1f; }
  void Arrange() override { Stretch(handleRect(), handleFraction() - size_ / 2, handleFraction() + size_ / 2); }

  float size_ = 0.2f;
};

}  // namespace engine
