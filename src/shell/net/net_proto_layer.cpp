/*
 * Turns the socket's byte stream into payloads for the scripts, and payloads from the scripts into
 * scrambled frames. Once the socket connects, a routine sends a confirmation text and reports
 * success. Incoming frames are then treated as seed candidates until one yields a positive seed,
 * which fills the scramble table and opens Send. Reading alternates between delivering whole
 * frames and refilling one fixed buffer.
 */
#include "shell/net/net_proto_layer.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/bytes.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/device/settings.h"
#include "foundation/logging/game_log_manager.h"
#include "shell/net/byte_buffer.h"
#include "shell/net/c_proto.h"
#include "shell/net/lua_socket_manager.h"

namespace Net {
namespace {

constexpr std::size_t kSeedFrameLength = 6;

const engine::Settings& Settings() { return engine::State<engine::Settings>(); }

void LogToChannel(std::string_view message) {
  GameLogManager::Instance().Log("SocketBase", message, engine::Color::Yellow());
}

}  // namespace

void NetProtoLayer::ConnectServer(const std::string& host, int port) {
  // Stops a confirmation still waiting from an earlier attempt, which would otherwise report
  // success for this one.
  StopAllRoutines();
  ResetSeed();
  _recvStart = _recvLen = 0;
  _clientSocket.Connect(host, port);
}

void NetProtoLayer::Close(bool /*resetConnect*/) {
  LogToChannel("Proto Close!!!");
  StopAllRoutines();
  _clientSocket.Close();
}

void NetProtoLayer::ConnectSocketBack(bool connected) {
  if (!connected) return ConnectBackHandle(ConnectResultEnum::FailConnectSocket);
  LogToChannel("Proto DoConnect时成功连接");
  StartRoutine(ConfirmKeepConnect());
}

engine::Routine NetProtoLayer::ConfirmKeepConnect() {
  co_await engine::NextFrame();
  const std::string firstSend = Settings().Text("net.confirmation");
  // Goes straight to the socket, with neither a header nor scrambling, because no seed exists yet.
  _clientSocket.SendBytes(firstSend);
  ConnectBackHandle(ConnectResultEnum::Succ);
}

// An entry is the low byte of the running seed. With a multiplier of 3 and a shift of 1, say, seed
// 300 stores 44, becomes 900 + 150 = 1050, and stores 26 next.
void NetProtoLayer::InitRandDic(int seed) {
  const auto multiplier = static_cast<int>(Settings().Integer("net.scrambleMultiplier"));
  // The mask keeps the shift within 0 to 31, the range that is defined for a 32-bit int.
  const auto shift = static_cast<int>(Settings().Integer("net.scrambleShift") & 31);
  _index = 0;
  for (std::uint8_t& entry : dic) {
    entry = static_cast<std::uint8_t>(seed);
    seed = engine::WrappingAdd(engine::WrappingMultiply(seed, multiplier), seed >> shift);
  }
}

void NetProtoLayer::Send(std::string_view payload) {
  if (!IsInitSeed()) return engine::LogError("not initialize random seed!!");
  if (payload.size() < CProto::kShortestPayload || payload.size() > CProto::kLongestPayload) {
    return engine::LogError(fmt::format("A payload of {} bytes does not fit a frame", payload.size()));
  }
  std::string frame = CProto::WrapperBytes(payload);
  // The header is scrambled too. The table index runs on from frame to frame and wraps after 255,
  // so frames must leave in the order they were scrambled.
  for (char& byte : frame) byte = XSwap(byte);
  _clientSocket.SendBytes(frame);
}

void NetProtoLayer::RecvAll() {
  // Whole frames may be left from a pass that a script's error has ended.
  do {
    DeliverWholeFrames();
  } while (ReadMore());
}

bool NetProtoLayer::ReadMore() {
  // Such a frame could never become whole: the buffer would fill up, reads would get no room, and
  // reception would stall.
  if (const auto length = CProto::AnnouncedLength(held()); length && *length > BUFFER_SIZE - CProto::PackHeadSize) {
    engine::LogError(fmt::format("The server announced a payload of {} bytes, which is too long", *length));
    _recvLen = 0;
    _clientSocket.Close();
    return false;
  }
  // Moves the partial frame to the front, since the read below fills the space from `_recvLen` on.
  // The two ranges may overlap, hence memmove.
  if (_recvStart > 0) std::memmove(_recvBuf.data(), held().data(), _recvLen);
  _recvStart = 0;
  const std::size_t count = _clientSocket.Receive(std::span(_recvBuf).subspan(_recvLen));
  _recvLen += count;
  return count > 0;
}

void NetProtoLayer::DeliverWholeFrames() {
  while (const auto length = CProto::UnWrapperBytes(held())) {
    const std::string_view payload = held().substr(CProto::PackHeadSize, *length);
    // The frame is taken off before it is delivered. A handler that throws does not get it again,
    // and one that reconnects zeroes these counts, from which a later subtraction would underflow.
    _recvStart += CProto::PackHeadSize + *length;
    _recvLen -= CProto::PackHeadSize + *length;
    if (IsInitSeed()) {
      LuaSocket::LuaSocketManager::Instance().ReceiveForLua(engine::Bytes::Make(std::string(payload)));
    } else {
      TakeSeed(payload);
    }
  }
}

void NetProtoLayer::TakeSeed(std::string_view payload) {
  engine::LogInfo(fmt::format("thisBytes.Length: {}", payload.size()));
  // Two leading bytes are skipped and the other four are the seed. A frame of another size is
  // dropped, and the next one is tried instead.
  if (payload.size() != kSeedFrameLength) return;
  _seed = LuaSocket::ByteBuffer(engine::Bytes::Make(std::string(payload.substr(2)))).ReadInt();
  if (!IsInitSeed()) return engine::LogError("false random seed!!");
  InitRandDic(_seed);
}

}  // namespace Net
