#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/value.h"

namespace Net::LuaSocket {

/// The scripts' little-endian stream for building and taking apart payloads. Bytes past the end read as zeros. A call
/// that throws changes nothing, and every call throws once the buffer is closed.
class ByteBuffer : public engine::Object {
 public:
  /// Empty, and grows as it is written.
  ByteBuffer() = default;
  /// Reads and writes `bytes` itself, and never past its end.
  explicit ByteBuffer(std::shared_ptr<engine::Bytes> bytes);

  void WriteByte(std::uint8_t value) { Write(value); }
  void WriteShort(std::int16_t value) { Write(value); }
  void WriteInt(std::int32_t value) { Write(value); }
  /// In decimal, since a script's number cannot hold every 64-bit integer.
  void WriteLong(std::string_view value);
  void WriteFloat(float value) { Write(value); }
  void WriteDouble(double value) { Write(value); }
  /// With neither a length nor a terminator.
  void WriteString(std::string_view text);
  void WriteByteArray(const std::shared_ptr<engine::Bytes>& bytes) { WriteString(bytes ? bytes->data : ""); }
  void SetBytes(const std::shared_ptr<engine::Bytes>& bytes, int start, int count);

  /// -1 at the end.
  int ReadByte() { return IsEnd() ? -1 : Read<std::uint8_t>(); }
  std::int16_t ReadShort() { return Read<std::int16_t>(); }
  std::int32_t ReadInt() { return Read<std::int32_t>(); }
  std::string ReadLong() { return std::to_string(Read<std::int64_t>()); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  std::string ReadString(int count);
  std::shared_ptr<engine::Bytes> ReadByteArray(int count) { return engine::Bytes::Make(Take(count)); }
  /// ReadByteArray; a `start` other than 0 throws a RangeError.
  std::shared_ptr<engine::Bytes> GetBytes(int start, int count);

  /// A copy of all of it, wherever the position is.
  std::shared_ptr<engine::Bytes> ToBytes() const { return engine::Bytes::Make(data()); }
  bool IsEnd() const { return position >= data().size(); }
  void Close();

  static void PrintLog(std::string_view channel, std::string_view text);
  /// Does nothing.
  static void LogForByteBuffer(engine::Arguments) {}

  template <class Number>
  void Write(Number value) {
    WriteString({reinterpret_cast<const char*>(&value), sizeof value});
  }
  template <class Number>
  Number Read() {
    Number value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

 private:
  static_assert(std::endian::native == std::endian::little);

  std::string& data() const;
  std::string Take(int count);

  std::shared_ptr<engine::Bytes> stream = engine::Bytes::Make({});
  std::size_t position = 0;
  bool growable = true;
};

}  // namespace Net::LuaSocket
