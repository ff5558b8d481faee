/*
 * Evaluates curves through keyframes and reads them from content. The constructor sorts the keys
 * by time, which the binary search in Evaluate relies on, and Hermite blends the two keys that
 * search finds. ReadData fills in missing tangents from list neighbours before it builds the
 * curve.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/data_reader.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  // A tangent that is not finite holds the earlier value until the next key.
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  // Evaluate passes keys with from.time <= time < to.time, so the span is above zero.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Tangents are per unit of time, so `span` scales them to `t`. Keys (0, 0) and (2, 4) with
  // tangents of 2 give 0.5 + 1.5 = 2 at time 1.
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * to.value - rest * span * to.inTangent);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::erase_if(keys_, [](const Keyframe& key) { return std::isnan(key.time); });
  // Stable, so keys that share a time keep their given order and the last one rules from then on.
  std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  if (next == keys_.begin()) return next->value;
  return next == keys_.end() ? keys_.back().value : Hermite(next[-1], *next, time);
}

void ReadData(const DataReader& data, Curve& curve) {
  std::vector<Keyframe> keys;
  std::vector<std::size_t> withoutTangents;
  for (const DataReader& item : data.Items()) {
    const bool brief = item.Items().size() == 2;
    if (brief) withoutTangents.push_back(keys.size());
    std::array<float, 4> numbers{};
    item.Floats(std::span(numbers).first(brief ? 2 : 4));
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  for (const std::size_t i : withoutTangents) {
    if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
  }
  curve = Curve(std::move(keys));
}

}  // namespace engine
