#pragma once

#include <unordered_map>

#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "engine/math/vector.h"
#include "engine/tween/tweens.h"
#include "engine/world/ui_rect.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace com::game::TweenTool {

// Properties that the UI's tweens animate.
engine::tween::Property ColorOf(engine::Graphic& graphic);
engine::tween::Property GroupAlphaOf(engine::CanvasGroup& group);
/// A float property that the component's type description lists, read and written through it.
engine::tween::Property DescribedFloat(engine::Component& component, std::string_view property);
/// The alpha of the window group on `node` (a UI.UICanvasGroup where that type is registered, which also fades the
/// effects inside, else the plain group alpha), which is added when missing.
engine::tween::Property GroupAlphaOf(engine::Node& node);

/// Short one-shot animations of UI elements, for the scripts and for the widgets. Each call makes one tween, which
/// plays at once, and hands control back through its callback when it completes. Unless said otherwise a tween
/// runs in unscaled time, so that a paused game still animates its windows.
///
/// Host members take a TWEEN_CALL_BACK and its `param`; the members whose names end in ForLua take a script function.
/// Several of those keep their tween in a registry under a key (the element, or a key of the caller), so that the
/// scripts can stop it with StopTweenForLua. Registering a key again forgets the older tween without stopping it.
class TweenTools {
 public:
  using TWEEN_CALL_BACK = engine::Callback<void(engine::Value)>;
  using Action = engine::Callback<void()>;
  using Tween = engine::Tween;
  using Transform = engine::Transform;
  using UiRect = engine::UiRect;
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;
  using Vector4 = engine::Vector4;
  using Value = engine::Value;

  // On a tween the scripts hold.
  static void SetDelay(Tween& tween, float delay) { tween.SetDelay(delay); }
  static void SetLoops(Tween& tween, int loops) { tween.SetLoops(loops); }
  static void SetOnUpdate(Tween& tween, const Action& fn);

  static void DoLocalRotate(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK cb,
                            Value param);
  static void DoLocalRotateForLua(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                  Value param);
  static void DoLocalMoveY(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DoLocalMoveYForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                 Value param);
  static void DoLocalMoveX(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DoLocalMoveXForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                 Value param);
  static void DoLoopsLocalMoveYForLua(Transform& elem, float endValue, float duration, int loops, int ease,
                                      TWEEN_CALL_BACK fn, Value param);
  static void DoLoopsLocalMoveXForLua(Transform& elem, float endValue, float duration, int loops, int ease,
                                      TWEEN_CALL_BACK fn, Value param);
  /// The local z goes to 0.
  static void DoLocalMoveForLua(Transform& elem, Vector2 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                Value param);
  static void DoGlobalMoveForLua(Transform& elem, Vector3 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                 Value param);

  // Back and forth for ever, linearly, until the running leg is stopped. The first leg starts from where the
  // property is, not from `from`.
  static void DoPingPongForLua(Transform& elem, Vector3 from, Vector3 to, float dura);
  static void DoLocalPingPongForLua(Transform& elem, Vector3 from, Vector3 to, float dura);
  static void DoPingPongScaleForLua(Transform& elem, Vector3 from, Vector3 to, float dura);

  static void DoFadeForLua(engine::Graphic& graphic, float endValue, float duration, int loops, int ease,
                           TWEEN_CALL_BACK fn, Value param);
  /// Fades to `to`, jumps back to full alpha, and again, for ever.
  static void DoFadePingPongForLua(engine::Graphic& graphic, float to, float dura);

  static void DoScale(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DoScaleY(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DoScaleForLua(Transform& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn, Value param);
  static void DoScaleForLuaDelay(Transform& elem, float endValue, float duration, float delay, int ease,
                                 TWEEN_CALL_BACK fn, Value param);
  /// Its completion forgets whatever tween its element holds in the registry by then.
  static void DOLoopsScaleForLua(Transform& elem, Vector3 scale, float duration, int loops, int ease,
                                 TWEEN_CALL_BACK fn, Value param);

  static void DoAnchorPosX(UiRect& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DoAnchorPosXForLua(UiRect& elem, float endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                 Value param);
  static void DoAnchorPosForLua(UiRect& elem, Vector2 endValue, float duration, int ease, TWEEN_CALL_BACK fn,
                                Value param);

  static Tween& DOPunchScale(Transform& elem, Vector3 punch, float duration, int ease, TWEEN_CALL_BACK cb, Value param);
  static void DOPunchScaleForLua(Transform& elem, Vector3 punch, float duration, int ease, TWEEN_CALL_BACK fn,
                                 Value param);
  static void DOLoopsPunchScaleForLua(Transform& elem, Vector3 punch, float duration, int loops, int ease,
                                      TWEEN_CALL_BACK fn, Value param);

  /// About three frames a character, at the frame rate of the moment.
  static void DOTextForLua(engine::Text& text, const std::string& str);
  /// To (its local x, `endY`, its local z).
  static void DOLocalJumpForLua(Transform& elem, float endY, int loops, int ease, float jumpPower, int numJumps,
                                float duration, bool snapping, TWEEN_CALL_BACK fn, Value param);

  // Free values; their `param` is not used.
  static void DoChangeFloatForLua(float from, float to, float duration, const engine::Callback<void(float)>& onChange,
                                  const Action& onComplete, const Value& param);
  /// Registered under `key`, an element or any other value, unless it is nil or a destroyed object.
  static void DoChangeFloatForLua(const Value& key, float from, float to, float duration, int ease,
                                  const engine::Callback<void(float)>& onChange, const Action& onComplete,
                                  const Value& param);
  static void DoChangeVector4ForLua(Vector4 from, Vector4 to, float duration,
                                    const engine::Callback<void(Vector4)>& onChange, const Action& onComplete,
                                    const Value& param, const Value& key);
  /// `changeRate` is seconds per unit of fill.
  static void ImageFillChange(engine::Image& image, float from, float to, float changeRate,
                              const engine::Callback<void(float)>& onChange, const Action& onComplete);

  static void DoAlpha(engine::Graphic& graphic, float to, float duration, int ease, const Action& act);
  static Tween& DoAlphaForLua(engine::Graphic& graphic, float to, float duration, int ease, const Action& fn);
  static void DoAlpha(engine::CanvasGroup& group, float to, float duration, int ease, const Action& act);
  /// For a component that describes a float property "alpha", such as a UI.UICanvasGroup.
  static void DoAlpha(engine::Component& group, float to, float duration, int ease, const Action& act);

  // `isLoop` has no effect.
  static Tween& DoShakePosition(Transform& elem, float duration, float shakeStrength, int shakeVibrato,
                                float shakeRandomness, bool isLoop, int ease, const Action& fn);
  static Tween& DoShakePosition(Transform& transform, float duration, Vector3 shakeStrength, int shakeVibrato,
                                float shakeRandomness, bool isLoop, int ease, const Action& fn);

  /// The number killed.
  static int DoKillTween(engine::Component& component, bool complete);
  /// Kills the tween registered under `key`, or else under the graphic beside the component `key`, without its
  /// completion. Says whether there was one.
  static bool StopTweenForLua(const Value& key);

  /// The registry, as the scripts' stop calls see it.
  static engine::Ref<Tween> Registered(const Value& key);
};

}  // namespace com::game::TweenTool
