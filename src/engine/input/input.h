#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  static constexpr bool kCopiedToScripts = true;
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Primary, Secondary, Middle };

/// What a text field reads: typed text or, when that is empty, a press or a repeat of `key`.
struct Keystroke {
  std::string text;
  Key key{};
};

/// This frame's touches, mouse and keys: `State<Input>()`. Positions are pixels from the screen's bottom left.
///
/// Finger 0 and the mouse's primary button are one thing, so code that reads either works with both.
///
/// The window, a replay and tests all feed it alike. What is fed shows from the next Input phase on, in order and
/// without loss: a press and its release that arrive together take a frame each.
class Input {
 public:
  Input();

  /// In the order they went down. One that has lifted is listed for that frame.
  std::span<const Touch> touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return At(touches_, index); }

  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  /// Notches of the wheel in this frame; y is positive away from the user.
  Vector2 scrollDelta() const { return scrollDelta_; }
  /// Whether a real mouse is the pointer, which, unlike a finger, stays over things when nothing is pressed.
  bool hovering() const { return hovering_; }

  bool IsHeld(MouseButton button) const { return buttons_.held[Index(button)]; }
  bool WentDown(MouseButton button) const { return buttons_.down[Index(button)]; }
  bool WentUp(MouseButton button) const { return buttons_.up[Index(button)]; }
  bool IsHeld(Key key) const { return keys_.held[Index(key)]; }
  bool WentDown(Key key) const { return keys_.down[Index(key)]; }
  bool WentUp(Key key) const { return keys_.up[Index(key)]; }
  std::span<const Keystroke> keystrokes() const { return keystrokes_; }

  /// "Horizontal" and "Vertical" are -1, 0 or 1, from the arrows or WASD. "Mouse X" and "Mouse Y" are a tenth of the
  /// pixels moved, and "Mouse Wheel" a tenth of the notches. Any other name throws an ArgumentError.
  float Axis(std::string_view name) const;

  /// Fires at the start of the Input phase: the moment for a source to feed what it has.
  Event<> onPoll;
  /// True while a text field has the focus, so that the window can offer an input method.
  bool wantsText = false;

  /// Puts the finger down there, or moves it there if it is down already.
  void FeedTouch(int finger, Vector2 position);
  void FeedLift(int finger);
  void FeedCancel(int finger);
  void FeedMouseMove(Vector2 position);
  void FeedMouseButton(MouseButton button, bool down);
  void FeedScroll(Vector2 notches);
  /// A press of a key that is held is a repeat, which only `keystrokes` shows.
  void FeedKey(Key key, bool down);
  void FeedText(std::string text);
  /// Cancels every touch and lets go of every button and key, as when the window loses the focus.
  void FeedReleaseAll();

 private:
  // clang-format off
  struct Touched { int finger; Vector2 position; };
  struct Lifted { int finger; TouchPhase phase; };
  struct MouseMoved { Vector2 position; };
  struct ButtonSet { MouseButton button; bool down; };
  struct Scrolled { Vector2 notches; };
  struct KeySet { Key key; bool down; };
  struct ReleasedAll {};
  // clang-format on
  using Change = std::variant<Touched, Lifted, MouseMoved, ButtonSet, Scrolled, KeySet, Keystroke, ReleasedAll>;

  /// One more than there are keys: the last stands for every number that is no key, and is never set.
  struct Switches {
    std::bitset<kKeyCount + 1> held, down, up;

    /// False when it has changed in this frame already.
    bool Set(std::size_t index, bool on);
  };

  template <class Code>
  static std::size_t Index(Code code) {
    const auto index = static_cast<std::size_t>(code);
    return index < kKeyCount ? index : kKeyCount;
  }

  void BeginFrame();
  void AgeTouches();
  Touch* FindTouch(int finger);
  bool Place(int finger, Vector2 position);

  // Each is false when the change must wait for the next frame.
  bool Apply(const Touched& change);
  bool Apply(const Lifted& change);
  bool Apply(const MouseMoved& change);
  bool Apply(const ButtonSet& change);
  bool Apply(const Scrolled& change);
  bool Apply(const KeySet& change);
  bool Apply(const Keystroke& change);
  bool Apply(const ReleasedAll& change);

  std::vector<Change> pending_;
  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
  Switches buttons_, keys_;
  Vector2 mousePosition_, mouseDelta_, scrollDelta_;
  bool hovering_ = false;
};

}  // namespace engine
