#pragma once

#include <algorithm>
#include <array>

namespace KVRT::CoreExt {

/// The mean of the latest frame times.
class FrameTimeSmoother {
 public:
  static constexpr int MaxSampleNum = 15;

  FrameTimeSmoother& Add(float frameTime) {
    size = std::min(size + 1, MaxSampleNum);
    samples[cur] = frameTime;
    cur = (cur + 1) % kSlots;
    return *this;
  }

  void Clear() { size = cur = 0; }

  /// Not a number while it is empty.
  float Get() const {
    float sum = 0;
    for (int age = size; age > 0; --age) sum += samples[(cur - age + kSlots) % kSlots];
    return sum / static_cast<float>(size);
  }

 private:
  static constexpr int kSlots = MaxSampleNum + 1;

  std::array<float, kSlots> samples{};
  int size = 0;
  int cur = 0;  ///< The slot of the next sample.
};

}  // namespace KVRT::CoreExt
