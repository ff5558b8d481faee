#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/net/tcp_socket.h"
#include "foundation/files/byte_stream.h"

/// Packets of big-endian values over a TCP socket of its own, for one thread. It has nothing to do with the game
/// server's protocol.
///
/// A packet, and likewise a text inside one, is a run of chunks, each a 16-bit length and that many bytes. The first
/// chunk that is shorter than MaxPackSize ends the run.
class CNetPacker {
 public:
  static constexpr std::size_t MaxPackSize = 65535;

  explicit CNetPacker(std::unique_ptr<engine::TcpSocket> socket) : m_sk(std::move(socket)) {}
  /// Blocks until it is connected to "host:port", over IPv4. Nothing when anything fails.
  static std::optional<CNetPacker> Connect(std::string_view address);

  bool Connected() const { return m_sk && m_sk->connected(); }
  /// Null once it is closed.
  engine::TcpSocket* Socket() const { return m_sk.get(); }
  /// "null" without a connection.
  std::string RemoteAddr() const { return Connected() ? m_sk->remoteEndPoint() : "null"; }
  void Close() { m_sk.reset(); }

  // These add to the packet that is being built.
  void Write(std::uint8_t value) { mSendBuf += static_cast<char>(value); }
  void Write(std::int16_t value);
  void Write(std::int32_t value);
  void Write(float value);
  void Write(std::string_view bytes);

  // These block until all is sent, and say whether it was.
  /// The packet that has been built, which is kept when that fails.
  bool Send();
  bool Send(std::string_view packet);
  /// One chunk.
  bool Send(std::string_view bytes, std::size_t offset, std::size_t length);

  /// Whether a whole packet has come, which the Read calls then take apart. With `wait` it blocks until one has or
  /// the connection has ended.
  bool Recv(bool wait);
  /// The next chunk, if it can be completed without waiting.
  std::optional<std::string> TryRecvPack();

  /// -1 at the end.
  int ReadByte();
  std::int16_t ReadInt16();
  std::int32_t ReadInt32();
  float ReadFloat();
  std::string ReadBuffer();
  std::string ReadStr();

 private:
  static constexpr std::size_t kHeaderSize = 2;

  bool SendRaw(std::string_view bytes);
  bool FillRecvBuf();
  std::string TakeRecvBuf(std::size_t nextSize);

  std::unique_ptr<engine::TcpSocket> m_sk;
  std::string mSendBuf;

  std::string m_recvBuf = std::string(kHeaderSize, '\0');  ///< The header or the chunk that is being filled.
  std::size_t m_recvLen = 0;
  bool m_recvHead = true;
  std::string mRecvingBuf;
  GameBase::FileExt::ByteStream mRecvBuf{""};
};
