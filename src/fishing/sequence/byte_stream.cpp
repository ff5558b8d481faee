/*
 * Turns the bytes of a sequence stream into numbers, flags and vectors, and back. Reads go through
 * Take, which checks the length before it moves the position, so the field that runs past the end
 * consumes nothing. Vector lists carry a count in front, which Count holds against the bytes left.
 */
#include "fishing/sequence/byte_stream.h"

#include <bit>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace Fishing::Floats::Tweening {

// Numbers are copied in the machine's own byte order, so the stream is little-endian only where
// the machine is.
static_assert(std::endian::native == std::endian::little);

std::string_view SequenceReader::Take(std::size_t count) {
  if (count > remaining()) throw engine::FormatError("The sequence stream ends early");
  const std::string_view taken = bytes_.substr(position_, count);
  position_ += count;
  return taken;
}

std::int32_t SequenceReader::Int() {
  std::int32_t value;
  // One-byte flags can leave a number at an odd offset; memcpy reads it without needing alignment.
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

float SequenceReader::Float() {
  float value;
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

bool SequenceReader::Bool() { return Take(1)[0] != 0; }

engine::Vector3 SequenceReader::Vector3() {
  const float x = Float();
  const float y = Float();
  return {x, y, Float()};
}

int SequenceReader::Count(std::size_t itemSize) {
  const std::int32_t count = Int();
  if (count < 0) throw engine::FormatError(engine::Format("A sequence stream holds a count of {0}", count));
  // Dividing the bytes left avoids the overflow that multiplying the count could bring. With 30
  // bytes left and 12-byte items, 30 / 12 = 2, so a count of 3 throws.
  if (static_cast<std::size_t>(count) > remaining() / itemSize) {
    throw engine::FormatError(
        engine::Format("A sequence stream counts {0} items where {1} bytes are left", count, remaining()));
  }
  return count;
}

void SequenceReader::operator()(std::vector<engine::Vector3>& values) {
  const int count = Count(3 * sizeof(float));
  values.clear();
  values.reserve(count);
  for (int i = 0; i < count; ++i) values.push_back(Vector3());
}

void SequenceWriter::Vector3(engine::Vector3 value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
}

void SequenceWriter::operator()(const std::vector<engine::Vector3>& values) {
  Int(static_cast<std::int32_t>(values.size()));
  for (const engine::Vector3& value : values) Vector3(value);
}

}  // namespace Fishing::Floats::Tweening
