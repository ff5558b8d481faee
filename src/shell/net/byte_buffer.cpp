/*
 * Moves bytes between a script's values and a string held through a shared pointer. Writes funnel
 * into WriteString and reads into Take, and both work at one shared position, so a read after a
 * write goes on where the write stopped. Both check before they change anything, and both reach
 * the bytes through data(), which is what makes a closed buffer throw.
 */
#include "shell/net/byte_buffer.h"

#include "engine/core/encoding.h"
#include "engine/core/parse.h"
#include "foundation/logging/game_log_manager.h"

namespace Net::LuaSocket {
namespace {

/// A count often comes out of a payload, and a false one must not cost gigabytes.
constexpr std::size_t kMostZerosPastTheEnd = 16 << 20;

}  // namespace

// Shares the bytes with the caller, who sees every write. The buffer is marked as not growable, so
// their length stays as it is.
ByteBuffer::ByteBuffer(std::shared_ptr<engine::Bytes> bytes) : stream(std::move(bytes)), growable(false) {
  engine::Require(stream);
}

// The text is parsed before anything is written, so a failing parse leaves the buffer as it was.
void ByteBuffer::WriteLong(std::string_view value) { Write(engine::Parse<std::int64_t>(value)); }

void ByteBuffer::WriteString(std::string_view text) {
  if (!growable && position + text.size() > data().size()) throw engine::RangeError("the buffer cannot grow");
  // Overwrites what lies at the position and appends what reaches past the end. With 4 bytes held
  // and the position at 2, writing 4 bytes replaces the last two, adds two and leaves 6.
  data().replace(position, text.size(), text);
  position += text.size();
}

void ByteBuffer::SetBytes(const std::shared_ptr<engine::Bytes>& bytes, int start, int count) {
  const std::string_view source = engine::Require(bytes).data;
  // Subtracting avoids the overflow that start + count could have. Of 10 bytes with start 8, a
  // count of 3 fails because 3 > 2.
  if (start < 0 || count < 0 || count > std::ssize(source) - start) {
    throw engine::RangeError("the range lies outside the bytes");
  }
  WriteString(source.substr(start, count));
}

// Malformed UTF-8 is repaired, so the text may differ from the bytes. ReadByteArray returns them
// unchanged. The count is in bytes, not characters.
std::string ByteBuffer::ReadString(int count) { return engine::RepairUtf8(Take(count)); }

std::shared_ptr<engine::Bytes> ByteBuffer::GetBytes(int start, int count) {
  if (start != 0) throw engine::RangeError("the start must be 0");
  return ReadByteArray(count);
}

void ByteBuffer::Close() {
  // Called only for its check, so that closing a second time throws like any other call.
  data();
  stream = nullptr;
}

void ByteBuffer::PrintLog(std::string_view channel, std::string_view text) {
  GameLogManager::Instance().Log(channel, text);
}

std::string& ByteBuffer::data() const {
  if (!stream) throw engine::InvalidOperationError("the buffer is closed");
  return stream->data;
}

std::string ByteBuffer::Take(int count) {
  // The negative test comes first, because a negative count would turn into a huge unsigned number
  // in the sum.
  if (count < 0 || position + count > data().size() + kMostZerosPastTheEnd) {
    throw engine::RangeError("cannot read " + std::to_string(count) + " bytes");
  }
  std::string bytes(count, '\0');
  // Copies what is there and moves the position by just that much, so it stops at the end. With 6
  // bytes and the position at 4, ReadInt gets two real bytes and two zeros, and the position
  // becomes 6.
  position += data().copy(bytes.data(), bytes.size(), position);
  return bytes;
}

}  // namespace Net::LuaSocket
