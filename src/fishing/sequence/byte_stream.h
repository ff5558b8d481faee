#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Fishing::Floats::Tweening {

/// Reads the little-endian fields of a sequence stream, which must outlive it. Reading past the end throws a
/// FormatError.
class SequenceReader {
 public:
  explicit SequenceReader(std::string_view bytes) : bytes_(bytes) {}

  std::int32_t Int();
  float Float();
  bool Bool();
  engine::Vector3 Vector3();
  /// A count of items that each take at least `itemSize` bytes. A negative one, or one that the bytes left cannot
  /// hold, throws before the caller makes room for the items.
  int Count(std::size_t itemSize);

  std::size_t remaining() const { return bytes_.size() - position_; }

  // Field by field, as the step kinds list them.
  void operator()(std::int32_t& value) { value = Int(); }
  void operator()(float& value) { value = Float(); }
  void operator()(bool& value) { value = Bool(); }
  void operator()(engine::Vector3& value) { value = Vector3(); }
  void operator()(std::vector<engine::Vector3>& values);

 private:
  std::string_view Take(std::size_t count);

  std::string_view bytes_;
  std::size_t position_ = 0;
};

/// Writes the little-endian fields of a sequence stream.
class SequenceWriter {
 public:
  void Int(std::int32_t value) { Put(value); }
  void Float(float value) { Put(value); }
  void Bool(bool value) { bytes_.push_back(value ? '\1' : '\0'); }
  void Vector3(engine::Vector3 value);

  const std::string& bytes() const { return bytes_; }

  void operator()(std::int32_t value) { Int(value); }
  void operator()(float value) { Float(value); }
  void operator()(bool value) { Bool(value); }
  void operator()(engine::Vector3 value) { Vector3(value); }
  void operator()(const std::vector<engine::Vector3>& values);

 private:
  template <class Number>
  void Put(Number value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof value);
  }

  std::string bytes_;
};

}  // namespace Fishing::Floats::Tweening
