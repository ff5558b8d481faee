/*
 * Offers stateless functions that turn progress into a position, and an enum that names them.
 * clerp has no enumerator. Choosing a function for an EaseType is left to the user of this header.
 */
#pragma once

/// Easings: each goes from `start` to `end` as `value` goes from 0 to 1. Only `linear` and `spring` clamp it.
namespace GameBase::MathExt::EasyMath {

// clang-format off
enum class EaseType {
  // The numbers follow from the order, from 0 here to 21 for linear and 32 for punch. An insertion
  // shifts those after it, which matters wherever a type is kept as a number.
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  linear, spring,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  // Its function takes an amplitude and a value instead of two ends, so it cannot share a function
  // pointer type with the rest.
  punch,
};
// clang-format on

float linear(float start, float end, float value);
/// Between angles in degrees, the shorter way round. The result is not wrapped.
float clerp(float start, float end, float value);
// Runs past `end` and swings back before it settles: at 0.6 it is about 108% of the way.
float spring(float start, float end, float value);
/// A shake that dies away, from 0 to 0.
float punch(float amplitude, float value);

// The higher the power, the later the start: at 0.5 the "in" forms from Quad to Quint have gone
// 0.25, 0.125, 0.0625 and 0.03125 of the way. The "out" forms have that much left, and the
// "in-out" forms are at the middle.
float easeInQuad(float start, float end, float value);
float easeOutQuad(float start, float end, float value);
float easeInOutQuad(float start, float end, float value);
float easeInCubic(float start, float end, float value);
float easeOutCubic(float start, float end, float value);
float easeInOutCubic(float start, float end, float value);
float easeInQuart(float start, float end, float value);
float easeOutQuart(float start, float end, float value);
float easeInOutQuart(float start, float end, float value);
float easeInQuint(float start, float end, float value);
float easeOutQuint(float start, float end, float value);
float easeInOutQuint(float start, float end, float value);
float easeInSine(float start, float end, float value);
float easeOutSine(float start, float end, float value);
float easeInOutSine(float start, float end, float value);
float easeInExpo(float start, float end, float value);
float easeOutExpo(float start, float end, float value);
float easeInOutExpo(float start, float end, float value);
// A `value` above 1 gives NaN here, so clamp it first if it can overrun.
float easeInCirc(float start, float end, float value);
float easeOutCirc(float start, float end, float value);
float easeInOutCirc(float start, float end, float value);
float easeInBounce(float start, float end, float value);
float easeOutBounce(float start, float end, float value);
float easeInOutBounce(float start, float end, float value);
// The "in" form first backs away from `start` by about a tenth of the distance, the "out" form
// passes `end` by as much, and the "in-out" form does both.
float easeInBack(float start, float end, float value);
float easeOutBack(float start, float end, float value);
float easeInOutBack(float start, float end, float value);
// Swings to both sides of `start` with growing height before it reaches `end`; the "out" form
// swings around `end` instead.
float easeInElastic(float start, float end, float value);
float easeOutElastic(float start, float end, float value);
float easeInOutElastic(float start, float end, float value);

}  // namespace GameBase::MathExt::EasyMath
