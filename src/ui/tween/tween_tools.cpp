/*
 * Turns a request from a script or widget to move, scale, rotate, fade or shake a UI element into
 * a running engine tween. A call wraps the animated value in a property, makes the tween, sets its
 * options and hangs the caller's callback on its completion. Some calls also store the tween in
 * one registry shared by the whole run, keyed by the element, the graphic or a value of the
 * caller, which is where `StopTweenForLua` looks. The endless animations are chains: a completed
 * leg drops its entry, starts the next leg and registers that under the same key.
 */
#include "ui/tween/tween_tools.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "engine/world/clock.h"

namespace com::game::TweenTool {
namespace {

using namespace engine;
namespace tw = engine::tween;
using TWEEN_CALL_BACK = TweenTools::TWEEN_CALL_BACK;

/// The stop registry: the tween last registered under each key. Lives as long as the run.
struct TweenRegistry {
  // One entry per key, so two tweens registered under the same element cannot both be found here.
  std::unordered_map<Value, Ref<Tween>> dicRtTw;
};

std::unordered_map<Value, Ref<Tween>>& Registry() { return State<TweenRegistry>().dicRtTw; }

// Replaces an existing entry but leaves the older tween running. After DoLocalMoveXForLua and then
// DoLocalMoveYForLua on one element both moves run, and a stop call finds the y move.
void Register(const Value& key, Tween& tween) { Registry().insert_or_assign(key, Ref<Tween>(tween)); }
// Erases whatever the key holds at that moment, not a particular tween. An absent key is no error.
void Unregister(const Value& key) { Registry().erase(key); }

/// A key that is nil, or an object that no longer lives, registers nothing.
bool UsableKey(const Value& key) {
  if (key.isNil()) return false;
  // Numbers, strings and other plain values pass; an object key passes while its object lives.
  return key.kind() != Value::Kind::Object || key.object() != nullptr;
}

Tween& Unscaled(Tween& tween, int ease) { return tween.SetUnscaled().SetEase(ease); }

// Binds the caller's argument now, because the tween's completion hands over none. Both are moved
// into the closure, so they outlive the call that made the tween.
Callback<> Report(TWEEN_CALL_BACK callback, Value param) {
  return [callback = std::move(callback), param = std::move(param)] { callback(param); };
}

// Component 3 of the colour is its alpha. Going through `ColorOf` means a fade is written with
// SetColor like any other colour change.
tw::Property AlphaOf(Graphic& graphic) { return tw::Axis(ColorOf(graphic), 3); }

// `axis` counts from 0 for x, so 1 is y.
Tween& MoveAxis(Transform& elem, int axis, float endValue, float duration) {
  return tw::To(tw::Axis(tw::LocalPosition(elem), axis), endValue, duration);
}

/// A move along one local axis; the scripts' kind is registered under its element.
Tween& MoveAlong(int axis, bool registered, Transform& elem, float endValue, float duration, int ease,
                 TWEEN_CALL_BACK done, Value param) {
  Tween& tween = Unscaled(MoveAxis(elem, axis, endValue, duration), ease);
  tween.OnComplete(Report(std::move(done), std::move(param)));
  // Completion does not remove this entry. It stays until a stop call, a later registration or
  // another tween's completion under the same element takes its place or erases it.
  if (registered) Register(Value(elem), tween);
  return tween;
}

Tween& UniformScale(Transform& elem, float endValue, float duration) {
  return tw::Scale(elem, {endValue, endValue, endValue}, duration);
}

/// One leg of an endless back and forth, which starts the next leg when it completes.
using LegMaker = tw::Property (*)(Transform&);
// `from` is not applied to the first leg; it is the target of the second. With from x = 0, to x =
// 100 and the element at 30, the legs run 30 to 100, 100 to 0, 0 to 100 and so on. `property`
// picks what is animated, so one function serves world position, local position and scale.
void PingPong(LegMaker property, Transform& elem, Vector3 from, Vector3 to, float dura) {
  const Value key(elem);
  Tween& leg = tw::To(property(elem), to, dura).SetEase(Ease::Linear).SetUnscaled();
  // The closure keeps a `Ref` and not the reference, since the element can be destroyed while the
  // leg runs. The key is a value of its own, so the entry can be erased even then.
  leg.OnComplete([property, element = Ref<Transform>(elem), key, from, to, dura] {
    // Must come before the next leg starts: that leg registers under the same key, and erasing
    // afterwards would make it impossible to stop by key.
    Unregister(key);
    // The ends are swapped for the way back. A destroyed element ends the chain here. Killing a
    // leg without completion ends it too, because this closure never runs.
    if (element) PingPong(property, *element, to, from, dura);
  });
  Register(key, leg);
}

}  // namespace

// The accessors hold a plain reference to the graphic and read it anew on each call, so they do
// not keep it alive.
tw::Property ColorOf(Graphic& graphic) {
  return tw::PropertyOf(
      graphic, [&graphic] { return graphic.color(); }, [&graphic](Color color) { graphic.SetColor(color); });
}

tw::Property GroupAlphaOf(CanvasGroup& group) {
  return tw::PropertyOf(
      group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; });
}

// Lets a tween drive a component whose C++ type is unknown here. The property is looked up once,
// and the accessors reuse the description found.
tw::Property DescribedFloat(Component& component, std::string_view property) {
  const PropertyInfo* found = TypeInfo::Of(component).FindProperty(property);
  // A missing property fails while the tween is being built, before anything is animated.
  if (!found) throw ArgumentError(fmt::format("{} has no property {}", TypeInfo::Of(component).name, property));
  return tw::PropertyOf(
      component, [&component, found] { return static_cast<float>(found->get.Call({{Value(component)}}).number()); },
      [&component, found](float value) {
        // The described setter takes the component first and the new value second.
        found->set.Call({{Value(component), Value(value)}});
      });
}

tw::Property GroupAlphaOf(Node& node) {
  // Looked up by name, so this code needs no header of that type and falls back to the plain group
  // where it is not registered.
  if (const TypeInfo* windowGroup = TypeInfo::Find("UI.UICanvasGroup")) {
    Ref<Component> group = node.GetComponent(*windowGroup);
    // Building the property can already change the node: a missing group is added here, not when a
    // tween first writes.
    return DescribedFloat(group ? *group : node.AddComponent(*windowGroup), "alpha");
  }
  return GroupAlphaOf(node.GetOrAddComponent<CanvasGroup>());
}

void TweenTools::SetOnUpdate(Tween& tween, const Action& fn) {
  // An empty `fn` leaves an update callback set earlier in place instead of clearing it.
  if (fn) tween.OnUpdate(fn);
}

void TweenTools::DoLocalRotate(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK cb,
                               Value param) {
  Unscaled(tw::LocalRotate(elem, endValue, duration), ease).OnComplete(Report(std::move(cb), std::move(param)));
}

// Registers nothing in spite of its suffix, so `StopTweenForLua` gets no entry from this call.
void TweenTools::DoLocalRotateForLua(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                     Value param) {
  DoLocalRotate(elem, endValue, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DoLocalMoveY(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb,
                              Value param) {
  MoveAlong(1, false, elem, endValue, duration, ease, std::move(cb), std::move(param));
}

void TweenTools::DoLocalMoveYForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                    Value param) {
  MoveAlong(1, true, elem, endValue, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DoLocalMoveX(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb,
                              Value param) {
  MoveAlong(0, false, elem, endValue, duration, ease, std::move(cb), std::move(param));
}

void TweenTools::DoLocalMoveXForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                    Value param) {
  MoveAlong(0, true, elem, endValue, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DoLoopsLocalMoveYForLua(Transform& elem, float endValue, float duration, int loops, int ease,
                                         TWEEN_CALL_BACK fn, Value param) {
  // Passes false for registration, unlike DoLocalMoveYForLua, so a looped move leaves the
  // element's registry entry as it was.
  MoveAlong(1, false, elem, endValue, duration, ease, std::move(fn), std::move(param)).SetLoops(loops);
}

void TweenTools::DoLoopsLocalMoveXForLua(Transform& elem, float endValue, float duration, int loops, int ease,
                                         TWEEN_CALL_BACK fn, Value param) {
  MoveAlong(0, false, elem, endValue, duration, ease, std::move(fn), std::move(param)).SetLoops(loops);
}

void TweenTools::DoLocalMoveForLua(Transform& elem, Vector2 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                   Value param) {
  Unscaled(tw::LocalMove(elem, Vector3::From(endValue), duration), ease)
      .OnComplete(Report(std::move(fn), std::move(param)));
}

void TweenTools::DoGlobalMoveForLua(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                    Value param) {
  Unscaled(tw::Move(elem, endValue, duration), ease).OnComplete(Report(std::move(fn), std::move(param)));
}

void TweenTools::DoPingPongForLua(Transform& elem, Vector3 from, Vector3 to, float dura) {
  PingPong(&tw::Position, elem, from, to, dura);
}

void TweenTools::DoLocalPingPongForLua(Transform& elem, Vector3 from, Vector3 to, float dura) {
  PingPong(&tw::LocalPosition, elem, from, to, dura);
}

void TweenTools::DoPingPongScaleForLua(Transform& elem, Vector3 from, Vector3 to, float dura) {
  PingPong(&tw::LocalScale, elem, from, to, dura);
}

// The key is the graphic, not its transform, so a fade and a registered move on the same node do
// not displace each other.
void TweenTools::DoFadeForLua(Graphic& graphic, float endValue, float duration, int loops, int ease, TWEEN_CALL_BACK fn,
                              Value param) {
  Tween& tween = Unscaled(tw::To(AlphaOf(graphic), endValue, duration).SetLoops(loops), ease);
  tween.OnComplete(Report(std::move(fn), std::move(param)));
  Register(Value(graphic), tween);
}

void TweenTools::DoFadePingPongForLua(Graphic& graphic, float to, float dura) {
  const Value key(graphic);
  Tween& tween = tw::To(AlphaOf(graphic), to, dura).SetEase(Ease::Linear).SetUnscaled();
  tween.OnComplete([key, graphic = Ref<Graphic>(graphic), to, dura] {
    Unregister(key);
    if (!graphic) return;
    // A leg starts from the current alpha, so without this reset the second leg would run from
    // `to` to `to` and show nothing. With `to` = 0.2 the alpha falls to 0.2, jumps to 1 and falls
    // again.
    graphic->SetColor(graphic->color().WithAlpha(1));
    DoFadePingPongForLua(*graphic, to, dura);
  });
  Register(key, tween);
}

void TweenTools::DoScale(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param) {
  Unscaled(UniformScale(elem, endValue, duration), ease).OnComplete(Report(std::move(cb), std::move(param)));
}

void TweenTools::DoScaleY(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param) {
  Unscaled(tw::To(tw::Axis(tw::LocalScale(elem), 1), endValue, duration), ease)
      .OnComplete(Report(std::move(cb), std::move(param)));
}

void TweenTools::DoScaleForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                               Value param) {
  DoScale(elem, endValue, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DoScaleForLuaDelay(Transform& elem, float endValue, float duration, float delay, int ease,
                                    TWEEN_CALL_BACK fn, Value param) {
  Unscaled(UniformScale(elem, endValue, duration).SetDelay(delay), ease)
      .OnComplete(Report(std::move(fn), std::move(param)));
}

void TweenTools::DOLoopsScaleForLua(Transform& elem, Vector3 scale, float duration, int loops, int ease,
                                    TWEEN_CALL_BACK fn, Value param) {
  const Value key(elem);
  Tween& tween = Unscaled(tw::Scale(elem, scale, duration), ease).SetLoops(loops);
  tween.OnComplete([key, fn = std::move(fn), param = std::move(param)] {
    // Runs before the callback, so that a tween which `fn` registers for the same element keeps
    // its entry.
    Unregister(key);
    fn(param);
  });
  Register(key, tween);
}

void TweenTools::DoAnchorPosX(UiRect& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param) {
  Unscaled(tw::To(tw::Axis(tw::AnchoredPosition(elem), 0), endValue, duration), ease)
      .OnComplete(Report(std::move(cb), std::move(param)));
}

void TweenTools::DoAnchorPosXForLua(UiRect& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                    Value param) {
  DoAnchorPosX(elem, endValue, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DoAnchorPosForLua(UiRect& elem, Vector2 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                   Value param) {
  Unscaled(tw::To(tw::AnchoredPosition(elem), endValue, duration), ease)
      .OnComplete(Report(std::move(fn), std::move(param)));
}

// Returns the tween so that the looped variant can set a loop count on it.
Tween& TweenTools::DOPunchScale(Transform& elem, Vector3 punch, float duration, int ease, TWEEN_CALL_BACK cb,
                                Value param) {
  return Unscaled(tw::Punch(tw::LocalScale(elem), punch, duration, 10, 1), ease)
      .OnComplete(Report(std::move(cb), std::move(param)));
}

void TweenTools::DOPunchScaleForLua(Transform& elem, Vector3 punch, float duration, int ease, TWEEN_CALL_BACK fn,
                                    Value param) {
  DOPunchScale(elem, punch, duration, ease, std::move(fn), std::move(param));
}

void TweenTools::DOLoopsPunchScaleForLua(Transform& elem, Vector3 punch, float duration, int loops, int ease,
                                         TWEEN_CALL_BACK fn, Value param) {
  DOPunchScale(elem, punch, duration, ease, std::move(fn), std::move(param)).SetLoops(loops);
}

void TweenTools::DOTextForLua(engine::Text& text, const std::string& str) {
  // The length is counted in UTF-16 units, so a character outside the basic plane counts twice.
  // Ten units at a frame time of 1/60 s give 10 * 3 / 60 = 0.5 s. The frame time is sampled once,
  // and later changes of frame rate do not alter the duration.
  const float duration = Time().deltaTime() * static_cast<float>(Utf16Length(str)) * 3;
  tw::TypeText(
      text, [&text] { return text.text(); }, [&text](std::string typed) { text.SetText(std::move(typed)); }, str,
      duration, {.richText = true});
}

void TweenTools::DOLocalJumpForLua(Transform& elem, float endY, int loops, int ease, float jumpPower, int numJumps,
                                   float duration, bool snapping, TWEEN_CALL_BACK fn, Value param) {
  // x and z are fixed at the call. From (5, 0, 2) with `endY` 40 the jump ends at (5, 40, 2), even
  // if something else moves the element meanwhile.
  const Vector3 at = elem.localPosition();
  Tween& jump = tw::Jump(tw::LocalPosition(elem), {at.x, endY, at.z}, jumpPower, numJumps, duration);
  jump.SetSnapping(snapping).SetLoops(loops).OnComplete(Report(std::move(fn), std::move(param)));
  Unscaled(jump, ease).Play();
}

void TweenTools::DoChangeFloatForLua(float from, float to, float duration, const Callback<void(float)>& onChange,
                                     const Action& onComplete, const Value& /*param*/) {
  // `onChange` is copied into the closure because the tween goes on calling it after this function
  // has returned. Neither ease nor time mode is set here, so the engine's defaults apply.
  tw::Between(from, to, duration, [onChange](float value) { onChange(value); }).OnComplete(onComplete);
}

void TweenTools::DoChangeFloatForLua(const Value& key, float from, float to, float duration, int ease,
                                     const Callback<void(float)>& onChange, const Action& onComplete,
                                     const Value& /*param*/) {
  Tween& tween = tw::Between(from, to, duration, [onChange](float value) { onChange(value); });
  tween.SetEase(ease).OnComplete(onComplete);
  // With an unusable key the tween still runs and reports; it just cannot be stopped by key.
  if (UsableKey(key)) Register(key, tween);
}

void TweenTools::DoChangeVector4ForLua(Vector4 from, Vector4 to, float duration,
                                       const Callback<void(Vector4)>& onChange, const Action& onComplete,
                                       const Value& /*param*/, const Value& key) {
  Tween& tween = tw::Between(from, to, duration, [onChange](Vector4 value) { onChange(value); });
  tween.OnComplete(onComplete);
  if (UsableKey(key)) Register(key, tween);
}

// The getter returns `from` whatever the image shows, so the fill starts there and not at its
// current amount. The image is updated before `onChange` hears of the value.
void TweenTools::ImageFillChange(Image& image, float from, float to, float changeRate,
                                 const Callback<void(float)>& onChange, const Action& onComplete) {
  const auto fill = tw::PropertyOf(
      image, [from] { return from; },
      [&image, onChange](float value) {
        image.SetFillAmount(value);
        onChange(value);
      });
  // The absolute difference lets a fill shrink as well as grow: from 0.8 to 0.3 at a rate of 2
  // takes 1 second.
  tw::To(fill, to, std::abs(to - from) * changeRate).OnComplete(onComplete);
}

void TweenTools::DoAlpha(Graphic& graphic, float to, float duration, int ease, const Action& act) {
  DoAlphaForLua(graphic, to, duration, ease, act);
}

Tween& TweenTools::DoAlphaForLua(Graphic& graphic, float to, float duration, int ease, const Action& fn) {
  return Unscaled(tw::To(AlphaOf(graphic), to, duration), ease).OnComplete(fn);
}

void TweenTools::DoAlpha(CanvasGroup& group, float to, float duration, int ease, const Action& act) {
  Unscaled(tw::To(GroupAlphaOf(group), to, duration), ease).OnComplete(act);
}

// Overloads are chosen by static type, so a group passed as a plain `Component` comes here
// whatever it really is. It must then describe an "alpha" property, or `DescribedFloat` throws.
void TweenTools::DoAlpha(Component& group, float to, float duration, int ease, const Action& act) {
  Unscaled(tw::To(DescribedFloat(group, "alpha"), to, duration), ease).OnComplete(act);
}

// Uses one strength for the three axes: 5 becomes (5, 5, 5).
Tween& TweenTools::DoShakePosition(Transform& elem, float duration, float shakeStrength, int shakeVibrato,
                                   float shakeRandomness, bool isLoop, int ease, const Action& fn) {
  return DoShakePosition(elem, duration, Vector3{shakeStrength, shakeStrength, shakeStrength}, shakeVibrato,
                         shakeRandomness, isLoop, ease, fn);
}

// Shakes the world position, not the local one.
Tween& TweenTools::DoShakePosition(Transform& transform, float duration, Vector3 shakeStrength, int shakeVibrato,
                                   float shakeRandomness, bool /*isLoop*/, int ease, const Action& fn) {
  Tween& shake = tw::Shake(tw::Position(transform), shakeStrength, duration, shakeVibrato, shakeRandomness, true);
  return Unscaled(shake, ease).OnComplete(fn);
}

int TweenTools::DoKillTween(Component& component, bool complete) { return tw::Kill(component, complete); }

// An entry under `key` itself wins. The graphic on the same node is tried when there is none,
// because fades are registered under the graphic while a script may hold another component of that
// node. One call stops at most one tween.
bool TweenTools::StopTweenForLua(const Value& key) {
  if (!UsableKey(key)) return false;
  auto& registry = Registry();
  auto found = registry.find(key);
  if (found == registry.end()) {
    const auto* component = dynamic_cast<const Component*>(key.object());
    if (!component) return false;
    const Ref<Graphic> graphic = component->node().GetComponent<Graphic>();
    if (!graphic) return false;
    found = registry.find(Value(graphic));
    if (found == registry.end()) return false;
  }
  // Copied before the erase, which destroys the map's own reference and invalidates `found`.
  const Ref<Tween> tween = found->second;
  registry.erase(found);
  if (tween) tween->Kill(false);
  // True means that an entry was found, even if its reference had become null.
  return true;
}

// Looks under the exact key, without the fallback to the graphic that `StopTweenForLua` has, and
// leaves the entry in place. Null when there is none.
Ref<Tween> TweenTools::Registered(const Value& key) {
  const auto found = Registry().find(key);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace com::game::TweenTool
