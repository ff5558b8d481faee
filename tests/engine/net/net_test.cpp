/*
 * Runs web requests and raw sockets against servers opened by the tests themselves. A request is
 * started, the world is stepped until it is done, and then its status, error and body are read;
 * what the servers recorded shows what was really sent. Much of the weight lies on redirects:
 * where they may lead, and what may travel along. The socket tests need no world and call the
 * blocking operations directly.
 */
#include "engine/core/text.h"
#include "engine/device/settings.h"
#include "engine/net/tcp_socket.h"
#include "engine/net/web_request.h"
#include "support/http_server.h"
#include "support/tcp_server.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;

class Web : public WorldTest {
 protected:
  // Even a request that is bound to fail must not be done when it is handed over: the outcome
  // arrives while the world steps, so a caller has time to keep the request and look at it later.
  std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
    return request;
  }
  std::shared_ptr<WebRequest> Get(const std::string& url) { return Finish(WebRequest::Get(url)); }

  static void Redirect(HttpServer& from, const std::string& path, const std::string& to) {
    from.Handle(path, [to](const auto&) { return HttpAnswer{.status = 302, .headers = {{"Location", to}}}; });
  }

  HttpServer server;
  TemporaryFolder folder;
};

TEST_F(Web, APostCarriesItsBytesAndHeaders) {
  // The explicit length keeps the zero byte, which would otherwise end the string after "a".
  const std::string body = std::string("a\0b", 3) + std::string(3 << 20, 'x');
  server.Handle("/echo", [](const HttpRequest& in) { return HttpAnswer{in.method + in.header("Key") + in.body, 201}; });
  const auto request = Finish(WebRequest::Post(server.Url("/echo"), body, {{"Key", "value"}}));
  // Compared inside EXPECT_TRUE, a mismatch does not print two bodies of 3 MB.
  EXPECT_TRUE(request->bytes() == "POSTvalue" + body);
  EXPECT_EQ(request->status(), 201);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->progress(), 1);
}

TEST_F(Web, AStatusIsToldFromANetworkFailure) {
  server.Serve("/gone", "sorry", 410);
  const auto refused = Get(server.Url("/gone"));
  EXPECT_EQ(refused->text(), "sorry");
  EXPECT_THAT(refused->error(), HasSubstr("410"));
  EXPECT_FALSE(refused->isNetworkError());

  // The answer breaks off after two bytes of "whole". Those two are not handed out: a failed
  // request has no bytes.
  server.Handle("/cut", [](const auto&) { return HttpAnswer{.body = "whole", .breakAfter = 2}; });
  for (const std::string& url :
       {server.Url("/cut"), std::string("http://127.0.0.1:1/"), std::string("ftp://127.0.0.1/"), std::string(),
        std::string("file:///dev/zero"), "file://" + folder / "none"}) {
    const auto failed = Get(url);
    EXPECT_TRUE(failed->isNetworkError() && !failed->error().empty() && failed->bytes().empty()) << url;
  }
  // The line break in the value would begin a second header, so the request fails although the
  // server would answer it.
  EXPECT_TRUE(Finish(WebRequest::Post(server.Url("/gone"), "", {{"A", "b\r\nC: d"}}))->isNetworkError());
}

TEST_F(Web, AFileTakesOneFrame) {
  // A byte order mark, which text() drops, and a byte that is not valid UTF-8, which it turns into
  // U+FFFD.
  const std::string path = folder.Write("assets/a.txt", "\xEF\xBB\xBFok\xFF");
  for (const std::string& url :
       {"file://" + path, "file:///" + path, "jar:file://" + folder.path() + "!/assets/a.txt"}) {
    const auto request = WebRequest::Get(url);
    // Exactly one step, rather than Finish, which would also accept a file that takes several.
    Step();
    EXPECT_EQ(request->text(), "ok\uFFFD") << url;
  }
}

TEST_F(Web, ASilentServerHoldsUpNoOtherRequest) {
  const TcpServer silent;
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.port());
  const auto patient = WebRequest::Get(url);
  server.Serve("/", "here");
  EXPECT_EQ(Get(server.Url("/"))->text(), "here");
  EXPECT_TRUE(Finish(WebRequest::Send({.url = url, .timeoutSeconds = 1}))->isNetworkError());

  // The request that timed out took a second, and this one, sent earlier to the same server, is
  // still waiting. Abort then ends it at once, with no step in between.
  EXPECT_FALSE(patient->isDone());
  patient->Abort();
  EXPECT_TRUE(patient->isNetworkError());
}

TEST_F(Web, CertificatesAreVerifiedAndRedirectsNeverLeaveHttps) {
  HttpServer secure({.secure = true});
  secure.Serve("/", "secure");
  server.Serve("/", "plain");
  EXPECT_TRUE(Get(secure.Url("/"))->isNetworkError());

  State<Settings>().Merge(R"({"net": {"caFile": ")" + secure.certificateFile() + "\"}}");
  EXPECT_EQ(Get(secure.Url("/"))->text(), "secure");
  EXPECT_TRUE(Get(ReplaceAll(secure.Url("/"), "127.0.0.1", "localhost"))->isNetworkError());

  Redirect(server, "/up", secure.Url("/"));
  Redirect(secure, "/down", server.Url("/"));
  // This one starts on plain HTTP, goes up to HTTPS and is then sent down again. It has to fail at
  // the second hop, so the rule looks at the hop being made and not at the scheme of the first
  // address.
  Redirect(server, "/up-and-down", secure.Url("/down"));
  Redirect(server, "/file", "file://" + folder.Write("private", "mine"));
  EXPECT_EQ(Get(server.Url("/up"))->text(), "secure");
  for (const auto& url : {secure.Url("/down"), server.Url("/up-and-down"), server.Url("/file")}) {
    EXPECT_TRUE(Get(url)->isNetworkError()) << url;
  }
}

TEST_F(Web, OwnHeadersAndBodiesAreNeverRedirectedToAnotherOrigin) {
  HttpServer other;
  other.Serve("/took", "took");
  server.Serve("/took", "took");
  const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
  const std::string otherPort = other.Url().substr(other.Url().rfind(':') + 1);
  struct Away {
    std::string name;
    std::string location;
    /// Only plain text goes to the server: a secure request to it is no use.
    bool plain = true;
  };
  // An origin is scheme, host and port together, and these addresses differ in one of them or get
  // there by a detour. In the last one the text before the @ looks like the first server's address
  // but is only user info; the request would go to the other port.
  const Away aways[] = {
      {"another port", other.Url("/took")},
      {"another scheme", ReplaceAll(server.Url("/took"), "http://", "https://"), false},
      {"another host", ReplaceAll(server.Url("/took"), "127.0.0.1", "localhost")},
      {"the origin, then another port", "/hop"},
      {"another port behind user info", "http://127.0.0.1:" + port + "@127.0.0.1:" + otherPort + "/took"},
  };
  // The empty set shows that a body alone is enough to have the redirect refused.
  const HttpHeaders clearance = {{"CLEARANCE", "s3cret"}}, none;
  for (const int status : {301, 302, 303, 307, 308}) {
    const auto redirect = [&, status](const std::string& path, const std::string& to) {
      // The handler stays with the server after this lambda returns, so it takes its own copies of
      // the status and the address.
      server.Handle(path, [status, to](const auto&) {
        return HttpAnswer{.status = status, .headers = {{"Location", to}}};
      });
    };
    redirect("/hop", other.Url("/took"));
    for (const Away& away : aways) {
      SCOPED_TRACE(std::to_string(status) + " to " + away.name);
      redirect("/away", away.location);
      for (const HttpHeaders* headers : {&clearance, &none}) {
        const auto refused = Finish(WebRequest::Post(server.Url("/away"), "order", *headers));
        EXPECT_THAT(refused->error(), HasSubstr("another origin"));
        EXPECT_THAT(other.TakeRequests(), IsEmpty());
        // By way of /hop the first redirect stays at home and is followed, which makes two
        // requests before the second one is refused.
        EXPECT_THAT(server.TakeRequests(), SizeIs(away.location == "/hop" ? 2 : 1));
      }
      if (!away.plain) continue;
      // A GET without headers of its own carries nothing to protect and may go to the other
      // origin.
      EXPECT_EQ(Get(server.Url("/away"))->text(), "took");
      // Both records are emptied, or the counts of the next round would include these requests.
      other.TakeRequests();
      server.TakeRequests();
    }

    SCOPED_TRACE(status);
    // The hop now stays within the origin, replacing the handler that led away.
    redirect("/hop", "/took");
    for (const std::string& home : {std::string("/took"), server.Url("/took"), std::string("/hop")}) {
      redirect("/home", home);
      EXPECT_EQ(Finish(WebRequest::Post(server.Url("/home"), "order", clearance))->text(), "took") << home;
      const HttpRequest took = server.TakeRequests().back();
      EXPECT_EQ(took.header("CLEARANCE"), "s3cret");
      // 307 and 308 repeat the request with its method and body. The older statuses may turn a
      // POST into a GET, so nothing is asked of the body there.
      if (status >= 307) {
        EXPECT_EQ(took.body, "order");
      }
    }
  }
}

TEST_F(Web, NoStatusOfARedirectTakesOwnHeadersToAnotherOrigin) {
  HttpServer other;
  other.Serve("/took", "took");
  // The whole range, including codes that are not redirects by the standard, such as 304: a
  // Location that leads away is refused whatever the number.
  for (int status = 300; status < 400; ++status) {
    SCOPED_TRACE(status);
    server.Handle("/away", [status, to = other.Url("/took")](const auto&) {
      return HttpAnswer{.body = "moved", .status = status, .headers = {{"Location", to}}};
    });
    const auto refused = Finish(WebRequest::Post(server.Url("/away"), "order", {{"CLEARANCE", "s3cret"}}));
    EXPECT_THAT(refused->error(), HasSubstr("another origin"));
    EXPECT_THAT(other.TakeRequests(), IsEmpty());
  }
}

TEST(Tcp, ConnectedIsRememberedUntilASendFails) {
  TcpServer server;
  TcpSocket socket(ResolveHost("127.0.0.1").front(), server.port());
  ASSERT_EQ(socket.PollConnect(TcpSocket::kForever), true);
  server.Accept();
  char buffer[8];
  // Zero means that nothing has arrived yet, not that the peer has gone; HasEnded tells the two
  // apart.
  EXPECT_EQ(socket.Receive(buffer), 0u);
  server.Write("bye");
  server.Close();

  // The peer has closed, but its three bytes are unread, and the end counts only once they have
  // been taken.
  EXPECT_FALSE(socket.HasEnded());
  EXPECT_EQ(socket.Receive(buffer), 3u);
  EXPECT_TRUE(socket.HasEnded() && socket.connected());
  // The first sends after the close can still succeed, because the system accepts the bytes before
  // it learns that the peer is gone. Hence the loop until one throws.
  EXPECT_THROW(for (;;) socket.Send("anybody?", 500), SocketError);
  EXPECT_FALSE(socket.connected());
}

TEST(Tcp, ASendGivesUpWhenThePeerDoesNotRead) {
  const TcpServer server;
  TcpSocket socket({"127.0.0.1"}, server.port());
  ASSERT_EQ(socket.PollConnect(TcpSocket::kForever), true);
  // 64 MB is more than the socket buffers on both sides take in, so the send stalls and runs into
  // its limit.
  EXPECT_THROW(socket.Send(std::string(64 << 20, 'x'), 20), SocketError);
}

}  // namespace
}  // namespace engine
