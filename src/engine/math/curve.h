#pragma once

#include <vector>

namespace engine {

class DataReader;

struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

/// Cubic Hermite segments through keys, level beyond both ends. Keys may share a time, which makes a step; so does
/// an infinite tangent.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  /// In order of time.
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  /// 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

/// In content a curve is a list of keys: [time, value, inTangent, outTangent], or [time, value] for a key whose
/// tangents point straight at its neighbours.
void ReadData(const DataReader& data, Curve& curve);

}  // namespace engine
