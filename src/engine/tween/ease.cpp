/*
 * Turns a tween's progress into eased progress. Evaluate settles the ends, the straight line and
 * the special forms first, then computes the rest from a table of "in" curves. That table must
 * keep the order of the families in the Ease enumeration.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

using EaseIn = float (*)(float);

// Dips below zero before it rises: with an overshoot of 1.70158 it is negative until t is about
// 0.63.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t, float period) {
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

// Time runs backwards here, from 2.75 down to 0, so the small arcs come first. Neighbouring arcs
// meet at zero: at time 1 both 1 - 1 and 0.25 - 0.25 give 0.
float Bounce(float t) {
  const float time = (1 - t) * 2.75f;
  const auto arc = [time](float middle, float height) { return height - (time - middle) * (time - middle); };
  return time < 1      ? arc(0, 1)
         : time < 2    ? arc(1.5f, 0.25f)
         : time < 2.5f ? arc(2.25f, 0.0625f)
                       : arc(2.625f, 0.015625f);
}

// Each family is given by its "in" curve; the other two are reflections of it.
constexpr EaseIn kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Elastic(t, 0.3f); },
    [](float t) { return Back(t, 1.70158f); },
    &Bounce,
};

// Both halves give in(1) / 2 in the middle, so they join at 0.5.
float InOut(EaseIn in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are settled before a curve is used, since not every curve reaches them: the Expo one
  // gives 2 to the power of -10 at 0.
  if (ease == Ease::Instant || t >= 1) return 1;
  if (t <= 0) return 0;
  // Default has no curve of its own here, so it comes out as a straight line as well.
  if (ease < Ease::InSine || ease > Ease::InOutFlash) return t;

  switch (ease) {
    // These two are livelier in their in-out form than a reflection would be.
    case Ease::InOutElastic: return InOut([](float half) { return Elastic(half, 0.45f); }, t);
    case Ease::InOutBack: return InOut([](float half) { return Back(half, 1.70158f * 1.525f); }, t);
    case Ease::Flash: return PingPong(3 * t, 1);
    case Ease::InFlash: return Evaluate(Ease::InQuad, PingPong(3 * t, 1));
    case Ease::OutFlash: return Evaluate(Ease::OutQuad, PingPong(3 * t, 1));
    case Ease::InOutFlash: return Evaluate(Ease::InOutQuad, PingPong(3 * t, 1));
    default: break;
  }
  // A family takes three numbers in a row. OutCubic is 9, so the index is 7: family 7 / 3 = 2, the
  // cubic, and form 7 % 3 = 1, the "out" one.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const EaseIn in = kFamilies[index / 3];
  return index % 3 == 0 ? in(t) : index % 3 == 1 ? 1 - in(1 - t) : InOut(in, t);
}

}  // namespace engine
