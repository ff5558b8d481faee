#pragma once

#include <array>

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/layout/layout.h"

namespace engine {

/// The workings of a scroll view: `content` is moved inside the view by drags, the wheel, scrollbars and calls, with
/// inertia and a spring at the edges. A kind of scroll view derives from it and overrides the steps that it does
/// differently. It does not clip: the view carries a mask for that.
class Scroller : public LayoutWidget,
                 public PotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler,
                 public LayoutController,
                 public LayoutObserver {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  ///< The spring's smoothing time.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
  float scrollSensitivity = 1;      ///< Units for each notch of the wheel.
  Vector2 velocity;
  /// Fires with the normalized position, late in each frame in which the content or the view has changed.
  Event<Vector2> onValueChanged;

  /// Without one, the scroller's own rectangle is the view.
  const Ref<UiRect>& viewport() const { return viewport_; }
  void SetViewport(const Ref<UiRect>& viewport);
  UiRect& viewRect() const { return viewport_ ? *viewport_ : rect(); }

  // `kAxis` is 0 for the horizontal scrollbar and 1 for the vertical one.
  template <int kAxis>
  const Ref<Scrollbar>& scrollbar() const {
    return bars_[kAxis].scrollbar;
  }
  template <int kAxis>
  void SetScrollbar(const Ref<Scrollbar>& scrollbar) {
    ReplaceScrollbar(kAxis, scrollbar);
  }
  template <int kAxis>
  ScrollbarVisibility scrollbarVisibility() const {
    return bars_[kAxis].visibility;
  }
  template <int kAxis>
  void SetScrollbarVisibility(ScrollbarVisibility visibility) {
    bars_[kAxis].visibility = visibility;
    SetDirtyCaching();
  }
  /// The gap between the view and a scrollbar that it makes room for.
  template <int kAxis>
  float scrollbarSpacing() const {
    return bars_[kAxis].spacing;
  }
  template <int kAxis>
  void SetScrollbarSpacing(float spacing) {
    ChangeLayout(bars_[kAxis].spacing, spacing);
  }

  /// 0 at the left or bottom end and 1 at the other; beyond those while the content is pulled past an edge.
  float NormalizedPosition(int axis);
  virtual void SetNormalizedPosition(float value, int axis);
  Vector2 normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  void SetNormalizedPositions(Vector2 position);

  bool IsActive() const override { return isActiveAndEnabled() && content; }
  bool dragging() const { return dragging_; }
  virtual void StopMovement() { velocity = {}; }

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

  void Rebuild(RebuildPhase phase) override;
  /// Shrinks the view for the scrollbars that need room.
  virtual void SetLayoutHorizontal();
  /// Keeps the two scrollbars out of each other's way.
  virtual void SetLayoutVertical();
  void ApplyLayout(int axis) final { axis == 0 ? SetLayoutHorizontal() : SetLayoutVertical(); }
  bool controlsChildren() const final { return true; }

 protected:
  Scroller() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// Moves along the axes that scroll only.
  virtual void SetContentAnchoredPosition(Vector2 position);
  /// Measures the view and the content. In Clamped mode it also moves the content back inside.
  void UpdateBounds();
  /// Takes the present position as the last frame's, so that a shift made in between counts as no movement.
  void UpdatePrevData();
  /// Makes the drag go on from where the pointer and the content are now.
  void RebaseDrag(const PointerEvent& event);

 private:
  struct Bar {
    Ref<Scrollbar> scrollbar;
    ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
    float spacing = 0;
    // As found before the last layout.
    bool takesRoom = false;
    float thickness = 0;
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  bool NeedsScrolling(int axis) const;
  void MeasureBounds();
  void GrowContentBounds();
  /// What would bring the content back to the view's edges once it has moved by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  /// Springs back or glides on, and gives the offset that the scrollbars should show.
  Vector2 Coast(Vector2 offset, float seconds);

  void ReplaceScrollbar(int axis, const Ref<Scrollbar>& scrollbar);
  void Listen(int axis, bool listen);
  template <int kAxis>
  void FollowScrollbar(float value) {
    if (!settingScrollbars_) SetNormalizedPosition(value, kAxis);
  }
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility(int axis);
  void FindRoomForScrollbars();
  void MakeRoomFor(int axis);
  void RelayContent();
  void SetDirtyCaching();
  void EnsureLayoutHasRebuilt();

  Ref<UiRect> viewport_;
  std::array<Bar, 2> bars_;
  Rect viewBounds_, contentBounds_;  ///< In the view's space.
  Rect prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  Vector2 pointerStart_, contentStart_;
  bool dragging_ = false;
  bool hasRebuiltLayout_ = false;
  bool settingScrollbars_ = false;
};

/// The stock scroll view.
class ScrollView final : public Scroller {
 public:
  ScrollView() { scrollSensitivity = 30; }
};

/// How far a pull of `overStretch` past an edge is let through, in a view of that size.
float RubberDelta(float overStretch, float viewSize);

}  // namespace engine
