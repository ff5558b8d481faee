/*
 * Builds the ready-made tweens, nearly all through Custom, which hands them to the Tweener. Each
 * supplies a begin function that the tween calls once its delay is over; that function reads the
 * start values and returns the motion that writes every later state. Values are reached through a
 * Property, a getter and setter with their owner, so one motion serves positions, scales and sizes
 * alike. Most motions add laps to t, which carries an incremental loop on from where the last one
 * ended.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/math/random.h"
#include "engine/tween/tweener.h"

namespace engine::tween {
namespace {

// Bounds the list of offsets that Punch and Shake build, however large the vibrato or the
// duration.
constexpr int kMostStrokes = 1000;

// Snapping is asked for at each write, so it can be set after the tween is made. In the default
// rounding mode halves go to the even number: 2.5 becomes 2.
void Write(const Property& property, Vector4 value, const Tween& tween) {
  for (int axis = 0; tween.snapping() && axis < 4; ++axis) value[axis] = std::nearbyint(value[axis]);
  property.set(value);
}

template <class Owner, class T>
Property Accessors(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T)) {
  // Both lambdas hold the owner by reference, so the property must not be used once the owner is
  // gone.
  return PropertyOf(
      owner, [&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); });
}

// A vibrato of 10 over 0.5 seconds gives 5 strokes. At least 2 are needed for one offset between
// leaving the start value and returning to it.
int StrokeCount(int vibrato, float duration) {
  return Clamp(Truncate(static_cast<double>(vibrato) * duration), 2, kMostStrokes);
}

/// Passes through the offsets from the start value, and comes back to it.
Tween& Swing(Property property, std::vector<Vector3> offsets, float duration) {
  offsets.insert(offsets.begin(), Vector3::Zero());
  offsets.push_back(Vector3::Zero());
  const auto begin = [property, offsets](Tween& tween) {
    return [property, offsets, &tween, start = property.get()](float t, int) {
      const int strokes = static_cast<int>(offsets.size()) - 1;
      const float along = Clamp01(t) * strokes;
      // At progress 1 with 4 strokes, along is 4; the limit keeps stroke at 3, so that stroke + 1
      // is still the last offset.
      const int stroke = std::min(Truncate(along), strokes - 1);
      const Vector3 offset = Lerp(offsets[stroke], offsets[stroke + 1], Evaluate(Ease::InOutSine, along - stroke));
      Write(property, start + Vector4::From(offset), tween);
    };
  };
  return Custom(property.owner, duration, begin, Ease::Linear);
}

/// The rotation at progress `t` of a turn from `start`.
Quaternion Turned(Quaternion start, Vector3 angles, RotateMode mode, float t) {
  // The side of the product decides the axes: the turn on the left is about the outer axes, on the
  // right about the node's own.
  if (mode == RotateMode::AddWorld) return Quaternion::Euler(angles * t) * start;
  if (mode == RotateMode::AddLocal) return start * Quaternion::Euler(angles * t);
  if (mode != RotateMode::Beyond360) return SlerpUnclamped(start, Quaternion::Euler(angles), t);
  // Euler angles are blended as numbers, so 720 degrees makes two full turns, where a blend of
  // quaternions would see no turn at all.
  const Vector3 from = start.eulerAngles();
  return Quaternion::Euler(from + (angles - from) * t);
}

Tween& Turn(Transform& transform, Quaternion (Transform::*get)() const, void (Transform::*set)(Quaternion),
            Vector3 angles, float duration, RotateMode mode) {
  return Custom(transform, duration, [=, &transform](Tween&) {
    return [=, &transform, start = (transform.*get)()](float t, int laps) {
      (transform.*set)(Turned(start, angles, mode, t + laps));
    };
  });
}

}  // namespace

int Kill(const Ref<Object>& target, bool complete) {
  int killed = 0;
  // Of returns a list of its own, so kills may change the Tweener's lists meanwhile. A completion
  // callback may kill a later tween in this list, hence the count of those still active.
  for (Tween* tween : State<Tweener>().Of(target)) {
    killed += tween->isActive();
    tween->Kill(complete);
  }
  return killed;
}

void Pause(const Ref<Object>& target) { std::ranges::for_each(State<Tweener>().Of(target), &Tween::Pause); }

void Play(const Ref<Object>& target) { std::ranges::for_each(State<Tweener>().Of(target), &Tween::Play); }

bool IsTweening(const Ref<Object>& target) {
  // Completed tweens that were kept do not count, and a target without tweens gives false, as
  // all_of holds for an empty list.
  return target && !std::ranges::all_of(State<Tweener>().Of(target), &Tween::isComplete);
}

Tween& Custom(const Ref<Object>& subject, float duration, Tween::Begin begin, Ease defaultEase) {
  return State<Tweener>().Add(std::make_shared<Tween>(duration, std::move(begin), defaultEase), subject);
}

Tween& Wait(const Ref<Object>& target, float duration) {
  // The motion shows nothing; what remains is the timing, with its callbacks.
  return Custom(target, duration, [](Tween&) { return [](float, int) {}; });
}

// The cast holds because Add returns the very tween it is given.
Sequence& NewSequence() { return static_cast<Sequence&>(State<Tweener>().Add(std::make_shared<Sequence>(), nullptr)); }

Property Position(Transform& transform) { return Accessors(transform, &Transform::position, &Transform::SetPosition); }

Property LocalPosition(Transform& transform) {
  return Accessors(transform, &Transform::localPosition, &Transform::SetLocalPosition);
}

Property LocalEulerAngles(Transform& transform) {
  return Accessors(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

Property LocalScale(Transform& transform) {
  return Accessors(transform, &Transform::localScale, &Transform::SetLocalScale);
}

Property AnchoredPosition(UiRect& rect) {
  return Accessors(rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition);
}

Property SizeDelta(UiRect& rect) { return Accessors(rect, &UiRect::sizeDelta, &UiRect::SetSizeDelta); }

Property Axis(Property whole, int axis) {
  const auto set = [whole, axis](float value) {
    // The whole value is read afresh at each write, so tweens on different axes of one property do
    // not undo each other.
    Vector4 floats = whole.get();
    floats[axis] = value;
    whole.set(floats);
  };
  return PropertyOf(
      whole.owner, [get = whole.get, axis] { return get()[axis]; }, set);
}

Tween& ToFloats(Property property, Vector4 end, float duration) {
  return Custom(property.owner, duration, [property, end](Tween& tween) {
    const Vector4 start = property.get();
    // Must come before the motion is first shown, since a speed-based tween has no real duration
    // until it knows its distance.
    tween.SetDistance(Distance(start, end));
    return [property, start, end, &tween](float t, int laps) {
      // The end value is written as it was given, free of rounding.
      Write(property, t + laps == 1 ? end : LerpUnclamped(start, end, t + laps), tween);
    };
  });
}

Tween& Add(Property property, Vector3 by, float duration) {
  return Custom(property.owner, duration, [property, by](Tween& tween) {
    return [property, by, &tween, added = 0.f](float t, int laps) mutable {
      // Only the change since the last showing is added, so other changes to the property survive.
      // With by at 10, going from 0.25 to 0.4 adds 1.5; a loop that restarts takes back what it
      // had added.
      const float step = t + laps - std::exchange(added, t + laps);
      Write(property, property.get() + Vector4::From(by * step), tween);
    };
  });
}

Tween& Punch(Property property, Vector3 punch, float duration, int vibrato, float elasticity) {
  const int strokes = StrokeCount(vibrato, duration);
  std::vector<Vector3> offsets;
  // One offset fewer than strokes, as Swing adds a zero at either end. With 5 strokes and an
  // elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2.
  for (int i = 0; i + 1 < strokes; ++i) {
    offsets.push_back(punch * (1 - static_cast<float>(i) / strokes) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Swing(std::move(property), std::move(offsets), duration);
}

Tween& Shake(Property property, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  const int strokes = StrokeCount(vibrato, duration);
  std::vector<Vector3> offsets;
  // The directions are drawn when the tween is made, not when it begins, so each loop repeats the
  // same shake.
  Vector3 direction = Random::OnUnitSphere();
  for (int i = 0; i + 1 < strokes; ++i) {
    offsets.push_back(engine::Scale(direction, strength) * (fadeOut ? 1 - static_cast<float>(i) / strokes : 1));
    const Vector3 axis = Random::OnUnitSphere();
    // Each stroke goes to the opposite side, turned by at most randomness degrees; at 0 the shake
    // stays on one line.
    direction = Quaternion::AngleAxis(Random::Range(0.f, randomness), axis) * -direction;
  }
  return Swing(std::move(property), std::move(offsets), duration);
}

Tween& Jump(Property property, Vector3 end, float power, int jumps, float duration) {
  const auto begin = [=](Tween& tween) {
    return [=, &tween, start = property.get().xyz()](float t, int laps) {
      const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
      // The parabola is 0 at both ends of a jump and reaches power halfway: with 2 jumps, progress
      // 0.25 gives an arc of 0.5 and the full lift.
      const Vector3 lift = Vector3::Up() * (4 * power * arc * (1 - arc));
      Write(property, Vector4::From(LerpUnclamped(start, end, t + laps) + lift), tween);
    };
  };
  return Custom(property.owner, duration, begin, Ease::Linear);
}

Tween& Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
  return Turn(transform, &Transform::rotation, &Transform::SetRotation, angles, duration, mode);
}

Tween& LocalRotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
  return Turn(transform, &Transform::localRotation, &Transform::SetLocalRotation, angles, duration, mode);
}

Tween& AddLocalRotation(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
  return Custom(transform, duration, [=, &transform](Tween&) {
    return [=, &transform, added = Quaternion()](float t, int laps) mutable {
      const Quaternion now = Turned(Quaternion(), angles, mode, t + laps);
      // Keeps the inverse of the turn applied so far, so that the product below takes it out and
      // puts the new one in, leaving rotations by others in place. The order of the factors
      // follows the side on which the mode adds its turn.
      const Quaternion before = std::exchange(added, now).inverse();
      const Quaternion current = transform.localRotation();
      transform.SetLocalRotation(mode == RotateMode::AddLocal ? current * before * now : now * before * current);
    };
  });
}

Tween& LookAt(Transform& transform, Vector3 point, float duration, int flatten, Vector3 up) {
  return Custom(transform, duration, [=, &transform](Tween&) {
    Vector3 direction = point - transform.position();
    for (int axis = 0; axis < 3; ++axis) {
      // Dropping an axis keeps the node from tilting toward the point: without y it turns only on
      // the level. The shift relies on the three axis bits being consecutive.
      if (flatten & kAxisX << axis) direction[axis] = 0;
    }
    const Quaternion start = transform.rotation();
    // A zero direction, from a point at the node or with all its parts flattened, defines no
    // rotation, so the node keeps the one it has.
    const Quaternion goal = direction == Vector3::Zero() ? start : Quaternion::LookRotation(direction, up);
    return [=, &transform](float t, int laps) { transform.SetRotation(SlerpUnclamped(start, goal, t + laps)); };
  });
}

}  // namespace engine::tween
