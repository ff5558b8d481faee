#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/world/ui_rect.h"

/// The kinds of tween. Durations are seconds.
namespace engine::tween {

// By target. A node and its transform are different targets; a missing one has no tweens.

/// Gives the number killed. Tweens that a completion starts meanwhile are spared.
int Kill(const Ref<Object>& target, bool complete = false);
void Pause(const Ref<Object>& target);
void Play(const Ref<Object>& target);
/// Whether the target has a tween that has not completed, paused or not.
bool IsTweening(const Ref<Object>& target);

/// Changes nothing, and takes its time: a timer that its target's tweens can be killed with.
Tween& Wait(const Ref<Object>& target, float duration);
Sequence& NewSequence();

/// Up to four floats that a tween can read and write, on an object or on none.
struct Property {
  Ref<Object> owner;
  std::function<Vector4()> get;
  std::function<void(Vector4)> set;
};

/// A float, a vector or a colour, as four floats.
template <class T>
Vector4 Widen(T value) {
  std::array<float, 4> floats{};
  std::memcpy(floats.data(), &value, sizeof value);
  return std::bit_cast<Vector4>(floats);
}

template <class T>
T Narrow(Vector4 floats) {
  T value;
  std::memcpy(static_cast<void*>(&value), &floats, sizeof value);
  return value;
}

/// `get()` and `set(value)` are called only while `owner` lives, so they may capture it by reference.
template <class Get, class Set>
Property PropertyOf(const Ref<Object>& owner, Get get, Set set) {
  using T = std::remove_cvref_t<decltype(get())>;
  static_assert(std::same_as<T, float> || AnyVector<T> || std::same_as<T, Color>);
  return {owner, [get] { return Widen<T>(get()); }, [set](Vector4 floats) { set(Narrow<T>(floats)); }};
}

Property Position(Transform& transform);
Property LocalPosition(Transform& transform);
Property LocalEulerAngles(Transform& transform);
Property LocalScale(Transform& transform);
Property AnchoredPosition(UiRect& rect);
Property SizeDelta(UiRect& rect);
/// One component (0 to 3) of a property, such as a colour's alpha. The others are left to whoever else writes them.
Property Axis(Property whole, int axis);

Tween& ToFloats(Property property, Vector4 end, float duration);

/// From the property's value to `end`: `To(Axis(LocalPosition(transform), 1), 3.f, 0.5f)`.
template <class T>
Tween& To(Property property, T end, float duration) {
  static_assert(std::same_as<T, float> || AnyVector<T> || std::same_as<T, Color>);
  return ToFloats(std::move(property), Widen(end), duration);
}

/// A value that belongs to no object.
template <class T, class Set>
Tween& Between(T from, T to, float duration, Set set) {
  return To(PropertyOf(
                nullptr, [from] { return from; }, set),
            to, duration);
}

/// Adds to whatever else moves the property meanwhile.
Tween& Add(Property property, Vector3 by, float duration);
/// Out by `punch`, then back and forth `vibrato` times a second until at rest. `elasticity`, from 0 to 1, is how far
/// it swings past its start.
Tween& Punch(Property property, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// To and fro `vibrato` times a second, each stroke turned by up to `randomness` degrees, ending where it began.
Tween& Shake(Property property, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
             bool fadeOut = true);
/// To `end` in `jumps` arcs that are `power` high.
Tween& Jump(Property property, Vector3 end, float power, int jumps, float duration);

inline Tween& Move(Transform& t, Vector3 to, float duration) { return To(Position(t), to, duration); }
inline Tween& LocalMove(Transform& t, Vector3 to, float duration) { return To(LocalPosition(t), to, duration); }
inline Tween& Scale(Transform& t, Vector3 to, float duration) { return To(LocalScale(t), to, duration); }

enum class RotateMode {
  Shortest,
  Beyond360,  ///< Each Euler angle runs to its end value, however far that is.
  AddWorld,   ///< The angles are added, about the world's axes.
  AddLocal,   ///< The angles are added, about the node's own axes.
};

/// The bits of a set of axes, as records store it.
enum AxisBits { kAxisX = 2, kAxisY = 4, kAxisZ = 8, kAxisW = 16 };

Tween& Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest);
Tween& LocalRotate(Transform& transform, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest);
/// Adds to whatever else turns the node meanwhile.
Tween& AddLocalRotation(Transform& transform, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest);
/// Turns to face `point`. With any of the AxisBits in `flatten`, the direction's part along those axes is ignored.
Tween& LookAt(Transform& transform, Vector3 point, float duration, int flatten = 0, Vector3 up = Vector3::Up());

enum class PathType { Linear, CatmullRom };
/// How a node that follows a path is turned, once it has been told where to look.
enum class PathMode { None, Full3D, TopDown2D, SideScroller2D };

struct PathOptions {
  PathType type = PathType::Linear;
  PathMode mode = PathMode::Full3D;
  int resolution = 10;  ///< Straight pieces to a curved segment.
  bool local = false;   ///< The waypoints are in the parent's space.
  bool closed = false;
  std::optional<Vector3> lookAt;   ///< Faces this point of the world,
  std::optional<float> lookAhead;  ///< or else the point of the path that lies this fraction ahead.
  int lockRotation = 0;            ///< The AxisBits of the Euler angles that stay as they are.
};

/// From where the node is through the waypoints, at an even pace.
Tween& FollowPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options = {});

struct TypingOptions {
  bool richText = true;  ///< Markup tags appear whole, and take no time.
  std::string scramble;  ///< When not empty, what is still to be typed shows as random ones of these characters.
};

/// Types `end` over the text that `get` gives.
Tween& TypeText(const Ref<Object>& owner, std::function<std::string()> get, std::function<void(std::string)> set,
                std::string end, float duration, TypingOptions options = {});

/// A kind of your own.
Tween& Custom(const Ref<Object>& subject, float duration, Tween::Begin begin, Ease defaultEase = Ease::OutQuad);

}  // namespace engine::tween
