/*
 * Builds most easings from one curve per family, a Shape, and three adapters, In, Out and InOut,
 * that run it forwards, mirrored, or half of each. The shape gives a fraction of the way, and the
 * adapter turns that into a position between the two ends. linear, clerp, spring and punch have
 * formulas of their own. Nothing is stored between calls.
 */
#include "foundation/math/easing.h"

#include "engine/math/scalar.h"

namespace GameBase::MathExt::EasyMath {
namespace {

using engine::kPi;
using engine::LerpUnclamped;

/// An "in" easing from 0 to 1. The "out" form is its mirror image, and the "in-out" form is half of each.
using Shape = float (*)(float);

// The interpolation is unclamped so that shapes such as Back and Elastic can leave the range
// between start and end.
float In(Shape shape, float start, float end, float value) { return LerpUnclamped(start, end, shape(value)); }
float Out(Shape shape, float start, float end, float value) { return LerpUnclamped(start, end, 1 - shape(1 - value)); }

// Each half runs the shape at double speed and half height. They join at 0.5 because a shape ends
// at 1: there the second half gives 1 - 1 / 2. With Quad, 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Shape shape, float start, float end, float value) {
  return LerpUnclamped(start, end, value < 0.5f ? shape(2 * value) / 2 : 1 - shape(2 - 2 * value) / 2);
}

// The length of one full swing of Elastic and punch, as a part of the run; a run holds 1 / 0.3, or
// about 3.3, swings.
constexpr float kPeriod = 0.3f;

float Quad(float v) { return v * v; }
float Cubic(float v) { return v * v * v; }
float Quart(float v) { return v * v * v * v; }
float Quint(float v) { return v * v * v * v * v; }
float Sine(float v) { return 1 - std::cos(v * kPi / 2); }
// Begins at 2^-10, about 0.001, and reaches exactly 1.
float Expo(float v) { return std::exp2(10 * (v - 1)); }
// Needs v from -1 to 1; beyond that the root is of a negative number and gives NaN.
float Circ(float v) { return 1 - std::sqrt(1 - v * v); }

float Bounce(float v) {
  const float fall = 1 - v;
  const auto arc = [fall](float vertex, float height) { return 1 - (7.5625f * Quad(fall - vertex / 2.75f) + height); };
  if (fall < 1 / 2.75f) return arc(0, 0);
  if (fall < 2 / 2.75f) return arc(1.5f, 0.75f);
  return fall < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Gives 0 at 0 and 1 at 1 whatever the amount, and is negative while v is below amount / (amount +
// 1). For 1.70158 that is up to about 0.63, with a dip of about a tenth.
float Overshoot(float v, float amount) { return v * v * ((amount + 1) * v - amount); }
float Back(float v) { return Overshoot(v, 1.70158f); }
// For InOut, which halves the dip: the larger amount dips by about 0.2, so a tenth is left, as in
// the plain form.
float FarBack(float v) { return Overshoot(v, 1.70158f * 1.525f); }

float Elastic(float v) {
  // Keeps both ends exact; at 0 the formula would give about -0.0005. The quarter period in the
  // sine puts a crest at v = 1.
  if (v == 0 || v == 1) return v;
  return -Expo(v) * std::sin((v - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

}  // namespace

float linear(float start, float end, float value) { return engine::Lerp(start, end, value); }

// From 350 to 10 the turn is -340, which becomes 20, so halfway is 360. At most one full turn is
// added or taken off, so angles more than 540 apart still go the long way.
float clerp(float start, float end, float value) {
  const float turn = end - start;
  return start + (turn < -180 ? turn + 360 : turn > 180 ? turn - 360 : turn) * value;
}

float spring(float start, float end, float value) {
  // Clamped because a power of 2.2 of a negative 1 - v would be NaN. At v = 1 the wobble is 0 and
  // the factor 1, so the result lands on `end`.
  const float v = engine::Clamp01(value);
  const float wobble = std::sin(v * kPi * (0.2f + 2.5f * Cubic(v))) * std::pow(1 - v, 2.2f);
  return LerpUnclamped(start, end, (wobble + v) * (1 + 1.2f * (1 - v)));
}

float punch(float amplitude, float value) {
  // Cuts the tail off at 1, where the swing would still have a trace of height. The height halves
  // with every 0.1 of `value`.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kPeriod);
}

float easeInQuad(float start, float end, float value) { return In(Quad, start, end, value); }
float easeOutQuad(float start, float end, float value) { return Out(Quad, start, end, value); }
float easeInOutQuad(float start, float end, float value) { return InOut(Quad, start, end, value); }
float easeInCubic(float start, float end, float value) { return In(Cubic, start, end, value); }
float easeOutCubic(float start, float end, float value) { return Out(Cubic, start, end, value); }
float easeInOutCubic(float start, float end, float value) { return InOut(Cubic, start, end, value); }
float easeInQuart(float start, float end, float value) { return In(Quart, start, end, value); }
float easeOutQuart(float start, float end, float value) { return Out(Quart, start, end, value); }
float easeInOutQuart(float start, float end, float value) { return InOut(Quart, start, end, value); }
float easeInQuint(float start, float end, float value) { return In(Quint, start, end, value); }
float easeOutQuint(float start, float end, float value) { return Out(Quint, start, end, value); }
float easeInOutQuint(float start, float end, float value) { return InOut(Quint, start, end, value); }
float easeInSine(float start, float end, float value) { return In(Sine, start, end, value); }
float easeOutSine(float start, float end, float value) { return Out(Sine, start, end, value); }
float easeInOutSine(float start, float end, float value) { return InOut(Sine, start, end, value); }
float easeInExpo(float start, float end, float value) { return In(Expo, start, end, value); }
float easeOutExpo(float start, float end, float value) { return Out(Expo, start, end, value); }
float easeInOutExpo(float start, float end, float value) { return InOut(Expo, start, end, value); }
float easeInCirc(float start, float end, float value) { return In(Circ, start, end, value); }
float easeOutCirc(float start, float end, float value) { return Out(Circ, start, end, value); }
float easeInOutCirc(float start, float end, float value) { return InOut(Circ, start, end, value); }
float easeInBounce(float start, float end, float value) { return In(Bounce, start, end, value); }
// Out undoes the turn inside Bounce, so `fall` equals `value`: the curve first touches `end` at 1
// / 2.75 and rebounds three times.
float easeOutBounce(float start, float end, float value) { return Out(Bounce, start, end, value); }
float easeInOutBounce(float start, float end, float value) { return InOut(Bounce, start, end, value); }
float easeInBack(float start, float end, float value) { return In(Back, start, end, value); }
float easeOutBack(float start, float end, float value) { return Out(Back, start, end, value); }
// The one family whose in-out form takes a different shape from its other two.
float easeInOutBack(float start, float end, float value) { return InOut(FarBack, start, end, value); }
float easeInElastic(float start, float end, float value) { return In(Elastic, start, end, value); }
float easeOutElastic(float start, float end, float value) { return Out(Elastic, start, end, value); }
float easeInOutElastic(float start, float end, float value) { return InOut(Elastic, start, end, value); }

}  // namespace GameBase::MathExt::EasyMath
