/*
 * Builds, sends, receives and takes apart length-prefixed packets over one socket. Writes collect
 * in mSendBuf until Send cuts them into chunks. On the way in, TryRecvPack fills a header and then
 * a chunk, Recv joins the chunks in mRecvingBuf, and only a finished packet replaces mRecvBuf,
 * from which the Read calls take values in the order they were written. Partly received data stays
 * in the members between calls, so polling without waiting loses nothing.
 */
#include "shell/net/c_net_packer.h"

#include <bit>
#include <thread>

#include "engine/core/encoding.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/utils/util.h"

namespace {

namespace Util = GameBase::UtilsExt::Util;
using engine::TcpSocket;

// Takes the highest byte first: 0x1234 in two bytes gives 0x12, then 0x34. A negative number is
// widened with its sign, and its low bytes are still the right two's complement.
std::string BigEndian(std::size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> size * 8);
  return bytes;
}

std::string Chunk(std::string_view bytes) { return BigEndian(bytes.size(), 2).append(bytes); }

std::string Chunks(std::string_view bytes) {
  std::string run;
  // The `<=` adds the short chunk that ends the run. 65535 bytes give a full chunk and an empty
  // one, and no bytes at all give one empty chunk. With `<` the receiver would go on waiting for
  // the end.
  for (std::size_t at = 0; at <= bytes.size(); at += CNetPacker::MaxPackSize) {
    run += Chunk(bytes.substr(at, CNetPacker::MaxPackSize));
  }
  return run;
}

}  // namespace

std::optional<CNetPacker> CNetPacker::Connect(std::string_view address) try {
  const std::vector<std::string> parts = engine::Split(address, ":");
  if (parts.size() != 2) return std::nullopt;
  const int port = engine::Parse<int>(parts[1]);
  for (const engine::IpAddress& candidate : engine::ResolveHost(parts[0])) {
    if (candidate.isV6) continue;
    auto socket = std::make_unique<TcpSocket>(candidate, port);
    // A candidate that does not connect leads on to the next. An engine::Error thrown on the way
    // ends the whole search with nothing.
    if (socket->PollConnect(TcpSocket::kForever).value_or(false)) return CNetPacker(std::move(socket));
  }
  return std::nullopt;
} catch (const engine::Error&) {
  return std::nullopt;
}

void CNetPacker::Write(std::int16_t value) { mSendBuf += BigEndian(value, sizeof value); }

void CNetPacker::Write(std::int32_t value) { mSendBuf += BigEndian(value, sizeof value); }

// Sends the float's bit pattern in the integer's byte order, and ReadFloat reverses just that.
void CNetPacker::Write(float value) { Write(std::bit_cast<std::int32_t>(value)); }

// The text becomes a run of chunks of its own inside the packet. Send later cuts the whole packet
// again, regardless of where these inner runs begin.
void CNetPacker::Write(std::string_view bytes) { mSendBuf += Chunks(bytes); }

bool CNetPacker::Send() {
  if (!Send(mSendBuf)) return false;
  // Cleared only after success, so a later Send can try the same packet again.
  mSendBuf.clear();
  return true;
}

bool CNetPacker::Send(std::string_view packet) { return SendRaw(Chunks(packet)); }

bool CNetPacker::Send(std::string_view bytes, std::size_t offset, std::size_t length) {
  // Comparing with what is left after the offset keeps offset + length from overflowing. A length
  // of exactly MaxPackSize passes, but such a chunk does not end a packet: the receiver expects
  // another.
  if (length > MaxPackSize || offset > bytes.size() || length > bytes.size() - offset) return false;
  return SendRaw(Chunk(bytes.substr(offset, length)));
}

bool CNetPacker::SendRaw(std::string_view bytes) try {
  if (!Connected()) return false;
  m_sk->Send(bytes, TcpSocket::kForever);
  return true;
} catch (const engine::SocketError&) {
  return false;
}

bool CNetPacker::Recv(bool wait) {
  while (true) {
    // Read before the attempt, so that after the connection has ended the buffers still get a last
    // try before the loop gives up.
    const bool keepWaiting = wait && Connected();
    if (const auto chunk = TryRecvPack()) {
      mRecvingBuf += *chunk;
      // A full chunk means that more follow. Without `wait` the call then returns false, and the
      // chunk stays in mRecvingBuf for the next call to continue.
      if (chunk->size() < MaxPackSize) break;
    }
    if (!keepWaiting) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  mRecvBuf = GameBase::FileExt::ByteStream(std::exchange(mRecvingBuf, {}));
  return true;
}

std::optional<std::string> CNetPacker::TryRecvPack() {
  if (m_recvHead && FillRecvBuf()) {
    GameBase::FileExt::ByteStream header(m_recvBuf);
    // The cast keeps lengths above 32767 from being negative: the bytes FF FF mean 65535, not -1.
    TakeRecvBuf(static_cast<std::uint16_t>(Util::ReadInt16(header)));
  }
  // Still at the header means that it is incomplete. A length of 0 makes an empty buffer, which
  // counts as full at once and yields an empty chunk.
  if (m_recvHead || !FillRecvBuf()) return std::nullopt;
  return TakeRecvBuf(kHeaderSize);
}

bool CNetPacker::FillRecvBuf() {
  if (m_recvLen < m_recvBuf.size() && Connected()) {
    if (m_sk->HasEnded()) {
      Close();
    } else {
      // Receives only into the unfilled rest, behind what earlier calls brought.
      m_recvLen += m_sk->Receive(std::span(m_recvBuf).subspan(m_recvLen));
    }
  }
  return m_recvLen == m_recvBuf.size();
}

/// Headers and chunks take turns.
std::string CNetPacker::TakeRecvBuf(std::size_t nextSize) {
  m_recvHead = !m_recvHead;
  m_recvLen = 0;
  // Hands out the full buffer and puts one of the next size in its place, whose size tells
  // FillRecvBuf how much to wait for.
  return std::exchange(m_recvBuf, std::string(nextSize, '\0'));
}

int CNetPacker::ReadByte() { return Util::ReadByte(mRecvBuf); }

std::int16_t CNetPacker::ReadInt16() { return Util::ReadInt16(mRecvBuf); }

std::int32_t CNetPacker::ReadInt32() { return Util::ReadInt32(mRecvBuf); }

float CNetPacker::ReadFloat() { return std::bit_cast<float>(ReadInt32()); }

std::string CNetPacker::ReadBuffer() {
  std::string bytes;
  while (true) {
    // Undoes Chunks, again with an unsigned length. A full chunk is followed by another, so a text
    // of 65535 bytes is read as that chunk and an empty one.
    const std::string chunk = mRecvBuf.Read(static_cast<std::uint16_t>(ReadInt16()));
    bytes += chunk;
    if (chunk.size() < MaxPackSize) return bytes;
  }
}

// Use ReadBuffer for data that is not text, since the repair can change bytes.
std::string CNetPacker::ReadStr() { return engine::RepairUtf8(ReadBuffer()); }
