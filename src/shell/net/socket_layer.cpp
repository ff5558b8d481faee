/*
 * Carries a TCP connection from name lookup to close, one step per Update. A finished lookup fills
 * a queue of addresses, which are tried in turn until one connects or the last one fails, and only
 * then does the delegate hear of it. Send failures merely raise a flag that Update acts on, so
 * senders do not see the socket vanish under them. Close drops the lookup, queue, socket and
 * unsent bytes together.
 */
#include "shell/net/socket_layer.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "foundation/logging/log.h"
#include "foundation/logging/udebug.h"

namespace Net {
namespace {

namespace Log = GameBase::LogExt::Log;

constexpr int kSendTimeOutMilliseconds = 500;
constexpr engine::TcpOptions kOptions{.keepAliveIdleMilliseconds = 2000,
                                      .keepAliveIntervalMilliseconds = 35,
                                      .sendTimeOutMilliseconds = kSendTimeOutMilliseconds,
                                      .receiveTimeOutMilliseconds = 2000};
constexpr float kCheckInterval = 2;
/// How long a look for the peer may wait.
constexpr int kCheckWaitMilliseconds = 1;

}  // namespace

void SocketLayer::Connect(const std::string& host, int port) {
  Log::InfoVO(fmt::format("Connect Socket host:{}, port:{}", host, port));
  serverHost = host;
  serverPort = port;
  // Replaces a lookup that is still running, so the addresses of an earlier host are not used.
  lookup.emplace(serverHost);
}

void SocketLayer::Update() {
  AdvanceConnect();
  // Bytes are queued only while a socket exists, and Close clears both, so SendAsync can use the
  // socket without a check.
  if (!unsent.empty()) SendAsync();
  if (sendException) {
    Log::Debug("Socket 发送异常");
    Close();
  }
  if (Connected()) WatchPeer();
}

void SocketLayer::AdvanceConnect() {
  if (lookup && lookup->isDone()) {
    try {
      // The exchange empties `lookup` before the addresses are taken. A lookup that failed is
      // therefore reported once, not again on the next frames.
      std::vector<engine::IpAddress> addresses = std::exchange(lookup, std::nullopt)->TakeAddresses();
      if (client) {
        ConnectAgain(engine::At(addresses, 0));
      } else {
        for (engine::IpAddress& address : addresses) {
          Log::Debug(fmt::format("address_{}====>{}", untried.size(), address.text));
          untried.push_back(std::move(address));
        }
        ConnectToNextAddress();
      }
    } catch (const engine::Error& error) {
      Log::Debug(fmt::format("Connect:{}", error.what()));
    }
  }
  // No outcome yet means waiting for the next frame. An address that has failed is followed by the
  // next one at once: of two addresses, the first one's failure goes unreported and the second
  // one's result is passed on.
  while (connecting) {
    const std::optional<bool> outcome = client->PollConnect();
    if (!outcome) return;
    if (*outcome || untried.empty()) return ConnectCallback(*outcome);
    ConnectToNextAddress();
  }
}

// The socket keeps its options. One that is connected, or still connecting, refuses, and what it was doing goes on:
// that attempt has no outcome of its own.
void SocketLayer::ConnectAgain(const engine::IpAddress& address) {
  // Comes first because, if it throws, the queue and the `connecting` flag keep the state of the
  // attempt under way.
  client->ConnectAgain(address, serverPort);
  untried.clear();
  connecting = true;
  Log::Debug("Socket BeginConnect开始异步连接");
}

void SocketLayer::ConnectToNextAddress() {
  const engine::IpAddress address = engine::At(untried, 0);
  untried.pop_front();
  Log::Debug(address.isV6 ? "新建V6 Socket" : "新建V4 Socket");
  // Should making the socket throw, `client` is left empty, and a flag still set would have
  // AdvanceConnect poll a socket that is not there.
  connecting = false;
  client.emplace(address, serverPort, kOptions);
  connecting = true;
  Log::Debug("Socket BeginConnect开始异步连接");
}

void SocketLayer::ConnectCallback(bool connected) {
  connecting = false;
  if (connected) Log::InfoVO("Socket sucessfully connected to：" + client->remoteEndPoint());
  // The delegate may call Close and destroy the socket, so nothing touches `client` after this;
  // AdvanceConnect returns straight away as well.
  connectSocketDelegate(connected);
}

void SocketLayer::WatchPeer() {
  _checkIsConnectTime += engine::Time().deltaTime();
  if (_checkIsConnectTime <= kCheckInterval) return;
  _checkIsConnectTime = 0;
  if (CheckIsConnected()) return;
  Log::Debug("Socket 连接中断");
  Close();
}

// The delegate is not told. NetControl learns of a close here by asking IsConnected while it
// listens.
void SocketLayer::Close() {
  if (client) Log::Debug("Socket Close");
  client.reset();
  lookup.reset();
  untried.clear();
  unsent.clear();
  connecting = sendException = false;
}

void SocketLayer::SendBytes(std::string_view buffer) try {
  engine::TcpSocket& socket = engine::Require(client);
  // Bytes left over from SendBytesAsync go ahead of the new ones, which keeps the stream in order.
  if (!unsent.empty()) return socket.Send(std::exchange(unsent, {}).append(buffer), kSendTimeOutMilliseconds);
  socket.Send(buffer, kSendTimeOutMilliseconds);
} catch (const engine::SocketError& error) {
  sendException = true;
  engine::LogInfo(std::to_string(error.code));
  engine::LogInfo(error.what());
  engine::LogInfo(strerrorname_np(error.code));
  engine::LogInfo(GameBase::DebugExt::UDebug::GetCallStack());
} catch (const engine::Error& error) {
  sendException = true;
  engine::LogException(error);
}

void SocketLayer::SendBytesAsync(std::string_view buffer, std::size_t offset, std::size_t size) {
  if (!Connected()) return;
  // Subtracting avoids the overflow that offset + size could have, and the first test keeps the
  // subtraction from going below zero. With 10 bytes, offset 8 and size 3 fail, as 3 > 2.
  if (offset > buffer.size() || size > buffer.size() - offset)
    return Log::Error("Send:the range lies outside the buffer");
  unsent += buffer.substr(offset, size);
  SendAsync();
}

void SocketLayer::SendAsync() try {
  // Only what the socket took is removed: if 60 of 100 bytes go, 40 wait for the next Update.
  unsent.erase(0, client->SendSome(unsent));
} catch (const engine::SocketError& error) {
  SendCallback(error);
}

void SocketLayer::SendCallback(const engine::SocketError& error) {
  sendException = true;
  unsent.clear();
  Log::Debug(fmt::format("SendCallback:{}", error.what()));
}

bool SocketLayer::CheckIsConnected() const { return client && !client->HasEnded(kCheckWaitMilliseconds); }

bool SocketLayer::IsSocketConnected() try {
  if (!Connected()) return false;
  client->SendSome({});
  return true;
} catch (const engine::SocketError&) {
  return false;
}

}  // namespace Net
