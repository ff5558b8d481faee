/*
 * Runs the game's connection against a real TCP server on the same machine. After connecting, the
 * client sends a greeting, the server answers with a seed, and from then on what the client sends
 * is scrambled with keys derived from it, while the server's frames come in plain. The fixture
 * collects payloads and connection events in one list, so tests can check their order, and a
 * second implementation of the scrambling checks the bytes sent. Further tests cover losses,
 * timeouts, reconnection and socket options.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "engine/device/settings.h"
#include "shell/net/net_control.h"
#include "support/shell_test.h"
#include "support/tcp_server.h"

namespace {

using namespace testing;
using namespace testing_support;
using namespace std::string_literals;
using Net::NetControl;

// The length goes low byte first and counts the payload less two: "ab" gives 0 0, and 700 bytes
// give 698, which is BA 02. The payload must have at least two bytes, or the unsigned subtraction
// wraps.
std::string Frame(const std::string& payload) {
  const std::size_t count = payload.size() - 2;
  return std::string{static_cast<char>(count % 256), static_cast<char>(count / 256)} + payload;
}

constexpr std::uint32_t kSeed = 0x7F345678;
// Two filler bytes, then the seed with its low byte first.
const std::string kSeedFrame = Frame("..\x78\x56\x34\x7F");

/// The server's side of the scrambling, worked out in unsigned numbers.
class Unscrambler {
 public:
  Unscrambler() {
    std::uint32_t value = kSeed;
    for (int i = 0; i < 256; ++i) {
      keys_ += static_cast<char>(value & 0xFF);
      // Imitates a signed 32-bit step: multiply, then add the value shifted right by 5. The shift
      // of a negative number fills the five top bits with ones, which unsigned division does not,
      // so 0xF8000000 puts them in. The multiplier and the shift must equal those in the fixture's
      // settings.
      value = value * 69069u + (value / 32 | (value >= 0x80000000u ? 0xF8000000u : 0));
    }
  }

  std::string operator()(std::string bytes) {
    // The counter is raised before use, so the first byte takes key 1, and key 0 is first used for
    // the 256th byte.
    for (char& byte : bytes) byte ^= keys_[++seen_ % 256];
    return bytes;
  }

 private:
  std::string keys_;
  // Counts across calls, so one object has to be given the whole stream of one connection in
  // order.
  std::size_t seen_ = 0;
};

class Connection : public ShellTest {
 protected:
  Connection() {
    // Merged before the component is added, so that these settings are in place when it starts.
    engine::State<engine::Settings>().Merge(
        R"({"net": {"confirmation": "let me in", "scrambleMultiplier": 69069, "scrambleShift": 5}})");
    driver().AddComponent<NetControl>();
    Listen([this](std::string_view name, const engine::Value& value) {
      const auto* bytes = dynamic_cast<engine::Bytes*>(value.object());
      // Payloads arrive as bytes and are kept as they are. An event without a value is noted by
      // its name, and one with a value, such as "Succ", by its text.
      heard.push_back(bytes ? bytes->data : value.isNil() ? std::string(name) : value.text());
    });
  }

  template <class Handler>
  static void Listen(Handler handler) {
    using namespace GameEvent::HostDispatcher;
    AddEventListener(DispatchToLuaEvent,
                     ScriptEventCallback([handler](auto name, auto& value, auto&...) { handler(name, value); }));
  }

  /// The payloads, the outcomes and the names of the other events, once there are that many.
  std::vector<std::string> Hear(std::size_t count) {
    EXPECT_TRUE(StepUntil([&] { return heard.size() >= count; }, 10));
    // The extra steps give a surplus or repeated event time to show up; Hear(0) uses them to check
    // for silence. The list is emptied for the next call.
    Step(3);
    return std::exchange(heard, {});
  }

  void ExpectGreeting(TcpServer& peer) {
    ASSERT_THAT(Hear(1), ElementsAre("Succ"));
    peer.Accept();
    EXPECT_EQ(peer.Read(9), "let me in");
  }
  void Connect(const std::string& host = "127.0.0.1") {
    net().ConnectServer(host, server.port());
    ExpectGreeting(server);
  }
  void ConnectAndSeed() {
    Connect();
    server.Write(kSeedFrame);
    // Having a socket is not enough to be ready: this event comes only once a valid seed has
    // arrived.
    ASSERT_THAT(Hear(1), ElementsAre(kReady));
  }

  static NetControl& net() { return *NetControl::Instance(); }
  static void Send(std::string payload) { net().Send(engine::Bytes::Make(std::move(payload))); }

  static constexpr const char* kReady = "SOCKET_CONNECT_SUCCESS_TO_LUA";
  static constexpr const char* kLost = "NOTICE_NET_DISCONNECT_TO_LUA";
  TcpServer server;
  std::vector<std::string> heard;
};

TEST_F(Connection, NothingPassesBeforeAValidSeed) {
  Connect("localhost");
  Send("early");
  server.Write(Frame("hello") + Frame("..\0\0\0\0"s) + Frame("..\xFF\xFF\xFF\xFF") + kSeedFrame + Frame("sixsix"));
  // The payload "sixsix" is as long as a seed's, but after a valid seed it is passed on as data.
  // It is heard ahead of the ready event, although the seed came first on the wire.
  EXPECT_THAT(Hear(2), ElementsAre("sixsix", kReady));
  EXPECT_THAT(TakeErrors(), ElementsAre("not initialize random seed!!", "false random seed!!", "false random seed!!"));
}

TEST_F(Connection, TheScrambleRunsOnAcrossFramesAndPastRefusedOnes) {
  ConnectAndSeed();
  Unscrambler unscramble;
  for (const std::string& payload : {"ab"s, "abc"s, std::string(700, 'x'), std::string(65537, 'y')}) {
    // The length field holds 0 to 65535, which stands for 2 to 65537 bytes, so these three sizes
    // fall just outside. They must use up no keys, or the server's side would lose step with what
    // follows.
    for (const std::size_t refused : {0, 1, 65538}) Send(std::string(refused, 'z'));
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    lua().SetGlobal("payload", payload);
    Lua("Net.LuaSocket.LuaSocketManager.Instance:Send(payload)");
    // The two length bytes are scrambled as well. The 700 bytes run past the end of the 256 keys,
    // and the Lua route shares the same stream of keys.
    EXPECT_TRUE(unscramble(server.Read(payload.size() + 2)) == Frame(payload)) << payload.size();
  }
}

TEST_F(Connection, FramesArriveOnceHoweverTheyAreSplitOrRunTogether) {
  ConnectAndSeed();
  const std::string stream = Frame("ab") + Frame("cdefg") + Frame("hij");
  // The three frames take 4 + 7 + 5 = 16 bytes, so the cut visits 15 places, including those
  // inside a length field.
  for (std::size_t split = 1; split < stream.size(); ++split) {
    server.Write(stream.substr(0, split));
    // Lets the client read the first part by itself before the rest is written.
    Step();
    server.Write(stream.substr(split));
    EXPECT_THAT(Hear(3), ElementsAre("ab", "cdefg", "hij")) << split;
  }

  const std::string largest(65534, 'L');
  server.Write(Frame("ab") + Frame(largest) + Frame("cd"));
  EXPECT_TRUE(Hear(3) == std::vector({"ab"s, largest, "cd"s}));
}

TEST_F(Connection, ALossIsReportedOnceAndTheNextConnectionStartsClean) {
  const std::function<void()> losses[] = {
      [&] { server.Close(); },
      [&] { server.Reset(); },
      [&] {
        server.Reset();
        Send("into the void");
      },
      [&] { server.Write(Frame("unfinished").substr(0, 5)), server.Close(); },
      [&] { server.Write("\xFF\xFFgarbage"); },
  };
  for (const auto& lose : losses) {
    ConnectAndSeed();
    Send("hi");
    // A new Unscrambler fits each time because the keys start over with each connection.
    EXPECT_EQ(Unscrambler()(server.Read(4)), Frame("hi"));
    server.Write(Frame("last words"));
    EXPECT_THAT(Hear(1), ElementsAre("last words"));
    lose();
    EXPECT_THAT(Hear(1), ElementsAre(kLost));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("65537 bytes")));
}

/// Of the option, as the system reports it on this process's socket that is connected to `port`.
template <class T>
T OptionOfSocketTo(int port, int level, int option) {
  for (int socket = 0; socket < 1024; ++socket) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    // Descriptors that are closed, are no sockets or have no peer fail here. The server's end in
    // this same process is passed over, as its peer has the client's port.
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
        ntohs(peer.sin_port) != port) {
      continue;
    }
    T value{};
    // The previous call has overwritten the size with that of the address.
    size = sizeof value;
    EXPECT_EQ(getsockopt(socket, level, option, &value, &size), 0);
    return value;
  }
  ADD_FAILURE() << "no socket is connected to " << port;
  return {};
}

TEST_F(Connection, TheSocketKeepsAliveOftenAndStatesItsTimeOuts) {
  Connect();
  const int port = server.port();
  EXPECT_EQ(OptionOfSocketTo<int>(port, SOL_SOCKET, SO_KEEPALIVE), 1);
  EXPECT_EQ(OptionOfSocketTo<int>(port, IPPROTO_TCP, TCP_KEEPIDLE), 2);
  EXPECT_EQ(OptionOfSocketTo<int>(port, IPPROTO_TCP, TCP_KEEPINTVL), 1);
  const auto receive = OptionOfSocketTo<timeval>(port, SOL_SOCKET, SO_RCVTIMEO);
  // Both parts of the timeval are turned into milliseconds, so it does not matter how the time is
  // split between them.
  EXPECT_EQ(receive.tv_sec * 1000 + receive.tv_usec / 1000, 2000);
  const auto send = OptionOfSocketTo<timeval>(port, SOL_SOCKET, SO_SNDTIMEO);
  EXPECT_EQ(send.tv_sec * 1000 + send.tv_usec / 1000, 500);
}

TEST_F(Connection, AnAttemptThatFailsIsReportedOnlyWhenItHasAnOutcome) {
  net().ConnectServer("127.0.0.1", 1);
  EXPECT_THAT(Hear(1), ElementsAre("FailConnectSocket"));

  net().ConnectServer("127.0.0.1", server.port());
  // Sending before the connection stands ends the attempt, and that is reported as a loss.
  Send("too soon");
  EXPECT_THAT(Hear(1), ElementsAre(kLost));

  EXPECT_EQ(net().SOCKET_CONNECT_TIME_OUT, 6);
  // Neither an empty host nor a port above 65535 brings an answer, so these attempts can end only
  // by running out of time.
  for (const auto& [host, port] : {std::pair{"", 80}, {"127.0.0.1", 65536}}) {
    net().ConnectServer(host, port);
    // 23 steps of 0.25 make 5.75 seconds, still under the limit of 6; two more make 6.25. With the
    // limit at 1 below, four steps reach it exactly and the attempt goes on, so the time has to
    // exceed the limit.
    Step(23, 0.25f);
    EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Connecting);
    Step(2, 0.25f);
    EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Disconnect);
  }
  net().SOCKET_CONNECT_TIME_OUT = 1;
  net().ConnectServer("", 80);
  Step(4, 0.25f);
  EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Connecting);
  Step(1, 0.25f);
  EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Disconnect);
  // Running out of time changes the state without sending an event.
  EXPECT_THAT(Hear(0), IsEmpty());
}

TEST_F(Connection, ConnectingAgainGoesOnOnTheSocketThatThereIs) {
  const TcpServer other;
  const auto twice = [](const std::string& text) {
    return Contains(Field(&engine::LogMessage::text, HasSubstr(text))).Times(2);
  };
  // Asking for the same server and asking for another give the same result while a socket exists:
  // neither is called, and the attempt times out.
  for (const int port : {server.port(), other.port()}) {
    SCOPED_TRACE(port);
    ConnectAndSeed();
    net().ConnectServer("127.0.0.1", port);
    Step(23, 0.25f);
    EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Connecting);
    EXPECT_FALSE(server.IsCalled() || other.IsCalled());
    Step(2, 0.25f);
    EXPECT_EQ(net().curConnectState, NetControl::ConnectState::Disconnect);
    // An empty read means that the connection was closed with nothing more sent on it.
    EXPECT_EQ(server.Read(1), "") << "a second greeting";
  }
  EXPECT_THAT(Hear(0), IsEmpty());
  EXPECT_THAT(logged(), twice("Connect:"));
  EXPECT_THAT(logged(), twice("address_0"));

  // Until there is a socket, the latest host is the one.
  const TcpServer old;
  // No step lies between this call and the next, so no socket has been opened yet and the later
  // address replaces this one.
  net().ConnectServer("127.0.0.1", old.port());
  ConnectAndSeed();
  EXPECT_FALSE(old.IsCalled());
}

TEST_F(Connection, AHandlerMayFailOrMove) {
  TcpServer other;
  // This listener runs after the fixture's own, so the last entry of the list is the event being
  // handled.
  Listen([&](std::string_view, const engine::Value&) {
    if (heard.back() == "fail") throw engine::Error("oops");
    if (heard.back() != "move") return;
    // Disconnecting has to come first, because ConnectServer would otherwise go on with the
    // existing socket. The frame "stale" was written together with the others, yet it belongs to
    // the old connection and must be dropped.
    net().DisconnectServer();
    net().ConnectServer("127.0.0.1", other.port());
  });
  ConnectAndSeed();
  server.Write(Frame("fail") + Frame("next") + Frame("move") + Frame("stale"));
  EXPECT_THAT(Hear(4), ElementsAre("fail", "next", "move", "Succ"));
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));

  other.Accept();
  // The new connection needs a seed of its own before it is ready.
  other.Write(kSeedFrame);
  EXPECT_THAT(Hear(1), ElementsAre(kReady));
}

TEST_F(Connection, AsynchronousSendsKeepTheirPlaceInTheStream) {
  Net::SocketLayer socket;
  EXPECT_FALSE(socket.IsSocketConnected());
  socket.Connect("127.0.0.1", server.port());
  // The bare socket layer has no component to drive it, so the condition calls Update itself
  // before each check.
  ASSERT_TRUE(StepUntil([&] { return socket.Update(), socket.IsSocketConnected(); }));
  // Skips one character and sends two, "ab"; the synchronous "c" must not overtake them.
  socket.SendBytesAsync("xabx", 1, 2);
  socket.SendBytes("c");
  server.Accept();
  EXPECT_EQ(server.Read(3), "abc");
}

}  // namespace
