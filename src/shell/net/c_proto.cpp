/*
 * Frames payloads for a byte stream and masks their bytes. WrapperBytes puts the header on, and
 * the receiving side goes from AnnouncedLength through UnWrapperBytes to GetUnWrapperBytes, each
 * building on the one before. The masking is separate: enc and dec share one table and leave the
 * first two bytes alone, and neither is called by the framing.
 */
#include "shell/net/c_proto.h"

#include <algorithm>
#include <array>

#include "engine/core/errors.h"

namespace Net::CProto {
namespace {

// Computed at compile time. The remainder keeps each entry between 0 and 250: entry 0 is 41, and
// entry 3 is 260 % 251 = 9. Both ends must use the same formula.
constexpr auto MaskTable = [] {
  std::array<int, 128> masks{};
  for (int i = 0; i < std::ssize(masks); ++i) masks[i] = (i * 73 + 41) % 251;
  return masks;
}();

// Unsigned parameters keep a byte of 0x80 or more from spreading its sign into the high bits.
std::size_t Word(unsigned char high, unsigned char low) { return high << 8 | low; }

std::string& Mask(std::string& bytes, std::size_t count, int sign) {
  // Checks the last byte to be touched before the loop, so a count that is too long throws with
  // nothing changed.
  if (count > 0) engine::At(bytes, PackHeadSize + count - 1);
  for (std::size_t i = 0; i < count; ++i) {
    char& byte = bytes[PackHeadSize + i];
    // The sum wraps at 256, so subtracting the same entry restores the byte. The table starts over
    // after 128 bytes.
    byte = static_cast<char>(byte + sign * MaskTable[i % MaskTable.size()]);
  }
  return bytes;
}

}  // namespace

std::string WrapperBytes(std::string_view payload) {
  // A payload of 10 bytes gets the header 08 00. Fewer than 2 would wrap around, and more than
  // kLongestPayload would not fit in 16 bits, so the caller has to keep to the range.
  const std::size_t header = payload.size() - kShortestPayload;
  return std::string{static_cast<char>(header), static_cast<char>(header >> 8)}.append(payload);
}

std::optional<std::size_t> AnnouncedLength(std::string_view held) {
  // Nothing here means that more bytes are needed, not that the frame is bad.
  if (held.size() < PackHeadSize) return std::nullopt;
  return Word(held[1], held[0]) + kShortestPayload;
}

std::optional<std::size_t> UnWrapperBytes(std::string_view held) {
  const auto length = AnnouncedLength(held);
  return length && held.size() >= PackHeadSize + *length ? length : std::nullopt;
}

std::optional<std::string> GetUnWrapperBytes(std::span<char> buffer, std::size_t& count) {
  // A count larger than the buffer gives nothing, and the view is not formed.
  const auto length = count <= buffer.size() ? UnWrapperBytes({buffer.data(), count}) : std::nullopt;
  if (!length) return std::nullopt;
  std::string payload(buffer.data() + PackHeadSize, *length);
  // With 15 bytes held and a payload of 10, the frame takes 12, and the other 3 move to the front.
  // The payload was copied out before, since this overwrites it.
  std::shift_left(buffer.begin(), buffer.begin() + count, PackHeadSize + *length);
  count -= PackHeadSize + *length;
  return payload;
}

// The maximum makes the count 0 for strings shorter than the two unmasked bytes, where the
// subtraction would wrap.
std::string& enc(std::string& bytes) { return Mask(bytes, std::max(bytes.size(), PackHeadSize) - PackHeadSize, 1); }

// The count comes from the bytes themselves, so dec undoes enc fully only if the first two hold
// the number of bytes after them, high byte first.
std::string& dec(std::string& bytes) { return Mask(bytes, Word(engine::At(bytes, 0), engine::At(bytes, 1)), -1); }

}  // namespace Net::CProto
