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
  const std::string body = std::string("a\0b", 3) + std::string(3 << 20, 'x');
  server.Handle("/echo", [](const HttpRequest& in) { return HttpAnswer{in.method + in.header("Key") + in.body, 201}; });
  const auto request = Finish(WebRequest::Post(server.Url("/echo"), body, {{"Key", "value"}}));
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

  server.Handle("/cut", [](const auto&) { return HttpAnswer{.body = "whole", .breakAfter = 2}; });
  for (const std::string& url :
       {server.Url("/cut"), std::string("http://127.0.0.1:1/"), std::string("ftp://127.0.0.1/"), std::string(),
        std::string("file:///dev/zero"), "file://" + folder / "none"}) {
    const auto failed = Get(url);
    EXPECT_TRUE(failed->isNetworkError() && !failed->error().empty() && failed->bytes().empty()) << url;
  }
  EXPECT_TRUE(Finish(WebRequest::Post(server.Url("/gone"), "", {{"A", "b\r\nC: d"}}))->isNetworkError());
}

TEST_F(Web, AFileTakesOneFrame) {
  const std::string path = folder.Write("assets/a.txt", "\xEF\xBB\xBFok\xFF");
  for (const std::string& url :
       {"file://" + path, "file:///" + path, "jar:file://" + folder.path() + "!/assets/a.txt"}) {
    const auto request = WebRequest::Get(url);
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
  Redirect(server, "/up-and-down", secure.Url("/down"));
  Redirect(server, "/file", "file://" + folder.Write("private", "mine"));
  EXPECT_EQ(Get(server.Url("/up"))->text(), "secure");
  for (const auto& url : {secure.Url("/down"), server.Url("/up-and-down"), server.Url("/file")}) {
    EXPECT_TRUE(Get(url)->isNetworkError()) << url;
  }
}

TEST_F(Web, OwnHeadersAndBodiesAreNeverRedirectedToAnotherHost) {
  HttpServer other;  // "localhost" is another host than "127.0.0.1", by name.
  const std::string elsewhere = ReplaceAll(other.Url("/took"), "127.0.0.1", "localhost");
  other.Serve("/took", "took");
  server.Serve("/took", "took");
  const auto secret = [&](const std::string& path) {
    return Finish(WebRequest::Post(server.Url(path), "order", {{"CLEARANCE", "s3cret"}}));
  };
  for (const int status : {302, 307}) {
    SCOPED_TRACE(status);
    server.Handle("/away", [&, status](const auto&) {
      return HttpAnswer{.status = status, .headers = {{"Location", elsewhere}}};
    });
    server.Handle("/home", [status](const auto&) {
      return HttpAnswer{.status = status, .headers = {{"Location", "/took"}}};
    });
    EXPECT_THAT(secret("/away")->error(), HasSubstr("another host"));
    EXPECT_TRUE(Finish(WebRequest::Post(server.Url("/away"), "order"))->isNetworkError());
    EXPECT_THAT(other.TakeRequests(), IsEmpty());

    EXPECT_EQ(Get(server.Url("/away"))->text(), "took");
    EXPECT_THAT(other.TakeRequests(), SizeIs(1));
    EXPECT_EQ(secret("/home")->text(), "took");
    EXPECT_EQ(server.TakeRequests().back().header("CLEARANCE"), "s3cret");
  }
}

TEST(Tcp, ConnectedIsRememberedUntilASendFails) {
  TcpServer server;
  TcpSocket socket(ResolveHost("127.0.0.1").front(), server.port());
  ASSERT_EQ(socket.PollConnect(TcpSocket::kForever), true);
  server.Accept();
  char buffer[8];
  EXPECT_EQ(socket.Receive(buffer), 0u);
  server.Write("bye");
  server.Close();

  EXPECT_FALSE(socket.HasEnded());
  EXPECT_EQ(socket.Receive(buffer), 3u);
  EXPECT_TRUE(socket.HasEnded() && socket.connected());
  EXPECT_THROW(for (;;) socket.Send("anybody?", 500), SocketError);
  EXPECT_FALSE(socket.connected());
}

TEST(Tcp, ASendGivesUpWhenThePeerDoesNotRead) {
  const TcpServer server;
  TcpSocket socket({"127.0.0.1"}, server.port());
  ASSERT_EQ(socket.PollConnect(TcpSocket::kForever), true);
  EXPECT_THROW(socket.Send(std::string(64 << 20, 'x'), 20), SocketError);
}

}  // namespace
}  // namespace engine
