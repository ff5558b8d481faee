#pragma once

#include <array>
#include <map>

#include "engine/widgets/events/pointer.h"

namespace engine {

/// Delivers each frame's Input to the widgets, and keeps the selection: `State<UiEvents>()`. It runs as soon as there
/// is a UiRaycaster, and needs no component of its own.
class UiEvents {
 public:
  enum class Source { All, Touch, Desktop };

  UiEvents();

  /// Pixels that a pointer moves before a drag begins.
  float dragThreshold = 10;

  /// The node that takes the keys.
  const Ref<Node>& selected() const { return selected_; }
  void Select(const Ref<Node>& node);

  /// Whether that finger, or the mouse, was over a widget when this frame's events were delivered.
  bool IsPointerOverUi(int fingerId = 0) const;

  /// While a source is shut off it raises no events, and its presses end without a click. `Desktop` is the mouse and
  /// the keys.
  void SetOpen(Source source, bool open) { shut_[static_cast<std::size_t>(source)] = !open; }

 private:
  bool IsOpen(Source source) const;
  void Deliver();
  void DeliverTouch(const Touch& touch, bool isMouse);
  void DeliverMouse(const Input& input);
  void DeliverKeys(const Input& input);
  void Press(Pointer& pointer);
  Pointer& Finger(int id);

  std::map<int, Pointer> fingers_;
  std::array<Pointer, 2> otherButtons_{{{0, MouseButton::Secondary}, {0, MouseButton::Middle}}};
  std::array<bool, 3> shut_{};
  Ref<Node> selected_;
};

}  // namespace engine
