#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/application.h"
#include "engine/device/settings.h"
#include "engine/widgets/graphics/image.h"
#include "shell/update/downloader.h"
#include "shell/web/http_request_loader.h"
#include "shell/web/player_attribute.h"
#include "shell/web/secrets.h"
#include "shell/web/simple_loader.h"
#include "shell/web/statistics.h"
#include "shell/web/www_util.h"
#include "support/http_server.h"
#include "support/shell_test.h"
#include "support/tcp_server.h"

namespace {

using namespace testing;
using namespace testing_support;
using namespace GameBase::LoaderExt;
using engine::WebRequest;

class WebHelpers : public ShellTest {
 protected:
  WebHelpers() {
    driver().AddComponent<WWWUtil>();
    driver().AddComponent<Tools::Web::WebRequestTool>();
    lua().SetGlobal("url", server.Url());
    Lua(R"(
      function ok(text) heard = "ok " .. text end
      function failed(text) heard = "failed " .. text end
      function voice(fine, body) heard = tostring(fine) .. " " .. tostring(body) end)");
  }

  std::string Hear(std::string_view script) {
    Lua("heard = nil");
    Lua(script);
    EXPECT_TRUE(StepUntil([&] { return !Lua("return heard").isNil(); }, 10)) << script;
    return engine::ToText(Lua("return heard"));
  }

  /// Answers with status 500 that many times first.
  void ServeAfterFailures(const std::string& path, int failures) {
    server.Handle(path, [left = std::make_shared<std::atomic_int>(failures)](const auto&) {
      return (*left)-- > 0 ? HttpAnswer{.status = 500} : HttpAnswer{"at last"};
    });
  }

  HttpServer server;
};

TEST_F(WebHelpers, APostSucceedsOn200OnlyAndLogsNoSecret) {
  server.Serve("/login", R"({"Token": "t0p"})");
  server.Serve("/made", "", 201);
  EXPECT_EQ(Hear(R"(Extend.LuaExtend.SendWebPost(url .. "/login?secret=t0p", '{"password":"t0p"}', ok))"),
            R"(ok {"Token": "t0p"})");
  const HttpRequest sent = server.TakeRequests().at(0);
  EXPECT_EQ(sent.target + sent.body, R"(/login?secret=t0p{"password":"t0p"})");
  EXPECT_EQ(sent.header("Content-Type"), "application/json;charset=utf-8");

  EXPECT_EQ(Hear("Extend.LuaExtend.SendWebPost(url .. '/made?token=t0p', '', ok, failed)"), "failed ");
  EXPECT_THAT(Hear("Extend.LuaExtend.SendWebPost('http://127.0.0.1:1', '', ok, failed)"), StartsWith("failed F"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("返回错误码：201, Url=" + server.Url("/made?token=***"), StartsWith("返回错误码 : ")));
  // The password of an address's user info, in "Web Req:", "Web Error:" and the lines of the error code.
  const std::string withUser = engine::ReplaceAll(server.Url("/made"), "://", "://bob:t0p@");
  EXPECT_EQ(Hear("Extend.LuaExtend.SendWebPost('" + withUser + "', '', ok, failed)"), "failed ");
  EXPECT_THAT(Hear("Extend.LuaExtend.SendWebPost('http://bob:t0p@127.0.0.1:1', '', ok, failed)"),
              StartsWith("failed F"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("返回错误码：201, Url=" + engine::ReplaceAll(withUser, "t0p", "***"),
                          AllOf(StartsWith("返回错误码 : "), EndsWith("Url=http://bob:***@127.0.0.1:1"))));
  for (const char* line :
       {"Web Req:http://bob:***@127.0.0.1:1, data=", "Web Error:http://bob:***@127.0.0.1:1, error="}) {
    EXPECT_THAT(logged(), Contains(Field(&engine::LogMessage::text, StartsWith(line))));
  }
  EXPECT_THAT(logged(), Contains(Field(&engine::LogMessage::text, EndsWith(R"(secret=***, data={"password":"***"})"))));
  EXPECT_THAT(logged(), Each(Field(&engine::LogMessage::text, Not(HasSubstr("t0p")))));
}

TEST_F(WebHelpers, APostFollowsNoRedirectToAnotherPortWithItsBody) {
  HttpServer other;
  other.Serve("/took", "took");
  for (const int status : {307, 308}) {
    SCOPED_TRACE(status);
    server.Handle("/away", [status, to = other.Url("/took")](const auto&) {
      return HttpAnswer{.status = status, .headers = {{"Location", to}}};
    });
    for (const char* post : {"Extend.LuaExtend.SendWebPost(url .. '/away', 'order', ok, failed)",
                             "Tools.Web.WebRequestTool.Instance:SendPost(url .. '/away', 'order', ok, failed)"}) {
      EXPECT_THAT(Hear(post), HasSubstr("another origin")) << post;
      EXPECT_THAT(other.TakeRequests(), IsEmpty()) << post;
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another origin")));
    }
  }
}

TEST(Secrets, AreMaskedWhereverTheyStand) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://a/token/b?x=1&accessToken=a=b?c&y=2", "http://a/token/b?x=1&accessToken=***&y=2"},
      {"user=token&PASSWORD=a b", "user=token&PASSWORD=***"},
      {R"({ "a": "token", "my_secret" : 12, "b": 1 })", R"({ "a": "token", "my_secret" : "***", "b": 1 })"},
      {R"([{"tokens":{"x":["}\"",2]},"b":2}])", R"([{"tokens":"***","b":2}])"},
      {R"({"content":"{\"token\":\"a\"}","next":"/?token=b"})",
       R"({"content":"{\"token\":\"***\"}","next":"/?token=***"})"},
      {R"({"password":"cut sho)", R"({"password":"***")"},
      {R"({"password":)", R"({"password":"***")"},
      {R"({"next":"/?token=b", "cut)", R"({"next":"/?token=***", "cut)"},
      {"", ""},
      // Session keys, signatures, authorisation codes and receipts, by the names the partners give them.
      {R"({"sessionKey":"k1","session_key":"k2","sign":"s1","paySign":"s2","signal":-50,"author":"a"})",
       R"({"sessionKey":"***","session_key":"***","sign":"***","paySign":"***","signal":-50,"author":"a"})"},
      {R"({"paysign":{"prepayid":"p","noncestr":"n"},"authCode":"c","Authorization":"Bearer b","receipt":"r"})",
       R"({"paysign":"***","authCode":"***","Authorization":"***","receipt":"***"})"},
      {"resultStatus=9000;auth_code=c1;user_id=7", "resultStatus=9000;auth_code=***;user_id=7"},
      {"code=0,uid=5,token=t1,name=x", "code=0,uid=5,token=***,name=x"},
      {R"(partner="2088"&sign_type="RSA2"&sign="s+/=")", R"(partner="2088"&sign_type="RSA2"&sign="***")"},
      // A text that starts like JSON but is none: an answer map printed as text.
      {"{resultStatus=9000, result=a&sign=S&sign_type=RSA2}, token=S}",
       "{resultStatus=9000, result=a&sign=***&sign_type=RSA2}, token=***}"},
      {"{resultStatus=9000, memo=, token=S}", "{resultStatus=9000, memo=, token=***}"},
      {"data={token=S}&x=1", "data={token=***}&x=1"},
      // Percent-encoded names and addresses inside values, logged as they came.
      {"pay%53ign=S&x=1", "pay%53ign=***&x=1"},
      {"cb=https%3A%2F%2Fh%2F%3Fsign%3DS%26uid%3D7&y=2", "cb=https%3A%2F%2Fh%2F%3Fsign%3D***%26uid%3D7&y=2"},
      {"cb=https%253A%252F%252Fh%252F%253Faccess_token%253DS",
       "cb=https%253A%252F%252Fh%252F%253Faccess_token%253D***"},
      {"token=a%26b&c=1", "token=***&c=1"},
      {R"({"next":"https://h/?a=1%26refresh_token%3DS"})", R"({"next":"https://h/?a=1%26refresh_token%3D***"})"},
      // "name: value" fields and lines like headers.
      {"code: 0, token: S", "code: 0, token: ***"},
      {"Host: h\r\nAuthorization: Bearer S\r\nX-Id: 7", "Host: h\r\nAuthorization: ***\r\nX-Id: 7"},
      {"time: 12:30, secret : S", "time: 12:30, secret : ***"},
      // The store's confirmation carries the receipt as "recipient".
      {R"({"identInfor":{"orderId":"o1","payMoney":600,"recipient":"MIIS"}})",
       R"({"identInfor":{"orderId":"o1","payMoney":600,"recipient":"***"}})"},
      {"oauth_code=C&client_secret=S&app_signature=S&receipt-data=S&sessionId=S",
       "oauth_code=***&client_secret=***&app_signature=***&receipt-data=***&sessionId=***"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(Tools::Web::WithoutSecrets(text), masked);
}

TEST(Secrets, AreMaskedInsideValuesColonsQuotesBracketsAddressesAndElements) {
  const std::pair<const char*, const char*> cases[] = {
      // A field inside the value of another.
      {"data=token=S", "data=token=***"},
      {"cb=token%3DS", "cb=token%3D***"},
      {"a=b&c=access_token=S", "a=b&c=access_token=***"},
      {"package=Sign=WXPay&x=sign=S", "package=Sign=WXPay&x=sign=***"},
      {R"({"data":"k=v&token=S"})", R"({"data":"k=v&token=***"})"},
      {R"({"q":"token=S","r":"cb%3Dtoken%253DS","s":["sign=S"]})",
       R"({"q":"token=***","r":"cb%3Dtoken%253D***","s":["sign=***"]})"},
      {"[token=S", "[token=***"},
      // "name:value" with no blank, and the names of a script object or a dict.
      {"code:0&password:S", "code:0&password:***"},
      {"{'access_token': 'S', 'openid': 'K'}", "{'access_token': '***', 'openid': 'K'}"},
      {R"({access_token = "S", openid = "K"})", R"({access_token = "***", openid = "K"})"},
      // The password in an address's user info, as it came or percent-encoded.
      {"http://bob:S@host/x?token=T", "http://bob:***@host/x?token=***"},
      {"Url=https://bob:S@h:8080/x", "Url=https://bob:***@h:8080/x"},
      {"http://bob:p%40ss@h/ and http://h:80/", "http://bob:***@h/ and http://h:80/"},
      {"cb=http%3A%2F%2Fbob%3AS%40host%2F", "cb=http%3A%2F%2Fbob%3A***%40host%2F"},
      // XML elements, with and without CDATA.
      {"<xml><appid>a</appid><sign>S</sign><sign_type>MD5</sign_type></xml>",
       "<xml><appid>a</appid><sign>***</sign><sign_type>MD5</sign_type></xml>"},
      {"<password><![CDATA[S]]></password><name>n</name>", "<password><![CDATA[***]]></password><name>n</name>"},
      {"<b>sign=S&x<token=T", "<b>sign=***&x<token=***"},
      // Bracketed names.
      {"user[password]=S&user[name]=bob", "user[password]=***&user[name]=bob"},
      {"a[b][client_secret]=S", "a[b][client_secret]=***"},
      // Fields encoded many times over, and JSON inside JSON inside JSON.
      {"cb=a%25252525253Db%2525252525252526token%252525252525253DS%2525252525252526c%252525252525253D1",
       "cb=a%25252525253Db%2525252525252526token%252525252525253D***%2525252525252526c%252525252525253D1"},
      {R"({"a":"{"b":"{\"token\":\"S\",\"c\":1}"}"})", R"({"a":"{"b":"{\"token\":\"***\",\"c\":1}"}"})"},
      {R"({"next":"https:\/\/h\/?a=1&token=S"})", R"({"next":"https:\/\/h\/?a=1&token=***"})"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(Tools::Web::WithoutSecrets(text), masked);
}

TEST(Secrets, AFieldEncodedMoreTimesThanEverInALargeAnswerIsMasked) {
  // Each level of percent-encoding once took a decoded copy of the whole answer and a position for each character,
  // and gave up past sixteen. A value ends where a field does at its own depth or one further out, so the deepest
  // come first.
  const auto encoded = [](char c, int times) {
    std::string code = engine::Format("%{0:X2}", static_cast<int>(c));
    for (int time = 1; time < times; ++time) code.insert(1, "25");
    return code;
  };
  std::string answer = "cb=" + std::string(4 << 20, 'x'), masked = answer;
  for (const int times : {24, 17, 16, 2, 1}) {
    const std::string field = encoded('&', times) + "token" + encoded('=', times);
    answer += field + "S" + std::to_string(times);
    masked += field + "***";
  }
  answer += "&name=n";
  masked += "&name=n";
  EXPECT_TRUE(Tools::Web::WithoutSecrets(answer) == masked);
}

TEST(Secrets, WhatIsNoCredentialStaysAsItIs) {
  const char* const kept[] = {
      // The pay server's own fields: a sandbox flag, the server string and the source and device markers.
      R"({"paySign":true,"uid":7,"serSign":"s1","sourceSign":"QD","devSign":"2","durTime":"t"})",
      "paySign=false&serSign=s1&sourceSign=QD&devSign=1",
      R"({"sign_type":"RSA2","signType":"MD5","tokenType":"bearer","hasPassword":true,"sessionCount":3})",
      "authStatus=1&authority=admin&assign=me&author=a&signal=-50&code=0&openid=K",
      R"({"package":"Sign=WXPay","partnerid":"p","prepayid":"wx1","orderId":"o1","productId":"gold_60"})",
      "appid=a&package=Sign=WXPay&noncestr=n",
      "message=login ok for session of openid=K",
      "{result=a&sign_type=RSA2}",
      R"({ "a" : [ 1, "two" , { "b" : null } ] })",
      "https://h/p?x=1#frag",
      "user[name]=bob&order_id=o1&product_id=gold_60&openid=K&sign_type=RSA2&package=Sign=WXPay",
      "<xml><openid>K</openid><sign_type>MD5</sign_type><sign/></xml>",
      "http://bob@host/x and time:12:30",
  };
  for (const char* text : kept) EXPECT_EQ(Tools::Web::WithoutSecrets(text), text);
}

TEST(Secrets, ABareListShowsOnlyThePiecesAskedFor) {
  const int resultCode[] = {0};
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},
      {"0,u1,t1", "0,***,***"},
      {"1,,t1", "1,,***"},
      {"0,u1,dG9rZW4=,abc==", "0,***,***,***"},
      {"code=0,token=t1", "code=0,token=***"},
      {"sign=s1,7,uid=5", "sign=***,***,uid=5"},
      {R"({"code":0,"session_key":"k"})", R"({"code":0,"session_key":"***"})"},
      {"0;u1;t1", "0;***;***"},
      {"0; u1, t1", "0;***,***"},
      {R"(["0","u1","t1"])", R"(["0","***","***"])"},
      {R"([0, "u1", 12, "", null, {"token":"t"}])", R"([0, "***", "***", "", null, {"token":"***"}])"},
      {"{resultStatus=9000, result=a&sign=S, token=S}", "{resultStatus=9000, result=a&sign=***, token=***}"},
      {"0,code: 1, token: S", "0,code: 1, token: ***"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(Tools::Web::WithoutSecrets(text, resultCode), masked);
}

TEST_F(WebHelpers, TextsAndPicturesAreFetched) {
  server.Serve("/news", "calm");
  EXPECT_EQ(Hear("Extend.LuaExtend.GetTextByUrlForLua(url .. '/news', ok, true)"), "ok calm");
  EXPECT_THAT(server.TakeRequests().at(0).target, StartsWith("/news?date="));
  EXPECT_EQ(Hear("WWWUtil.Instance:GetTextByUrl(url .. '/none', ok, failed, false)"), "failed HTTP status 404");
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  server.Serve("/face", engine::Texture2D(3, 2).EncodePng());
  const auto newImage = [] { return engine::Ref(engine::Node::Create().AddComponent<engine::Image>()); };
  const auto first = newImage(), second = newImage(), gone = newImage(), broken = newImage();
  WWWUtil::Instance()->SetSpriteByUrl(broken, server.Url("/news"));
  WWWUtil::Instance()->SetSpriteByUrl(gone, server.Url("/face"));
  WWWUtil::Instance()->SetSpriteByUrl(first, server.Url("/face"));
  engine::DestroyImmediate(gone);
  ASSERT_TRUE(StepUntil([&] { return first->sprite() != nullptr; }));
  WWWUtil::Instance()->SetSpriteByUrl(second, server.Url("/face"));
  EXPECT_EQ(engine::Require(second->sprite()).rect.width, 3);
  EXPECT_FALSE(broken->sprite());
}

TEST_F(WebHelpers, VoiceMessagesGoToTheirServerUnlessTheIdWouldChangeTheAddress) {
  // The port is fixed, so each process takes a loopback address of its own.
  const std::string host =
      engine::Format("127.{0}.{1}.{2}", 1 + getpid() / 65536, getpid() / 256 % 256, getpid() % 256);
  HttpServer voice({.host = host, .port = 7199});
  engine::State<engine::Settings>().Merge(R"({"voice": {"server": ")" + host + "\"}}");
  voice.Handle("/req/", [](const HttpRequest& request) { return HttpAnswer{"id of " + request.body}; });
  voice.Serve("/req/a/1.amr", "sound");

  EXPECT_EQ(Hear("WWWUtil.Instance:PostChatVoiceMsg('sound', voice)"), "true id of sound");
  EXPECT_EQ(Hear("WWWUtil.Instance:GetChatVoiceMsg('a/1.amr', voice)"), "true sound");
  for (const char* id : {"../x", "a?b", "a#b", "%2e", "a\\\\b", "a b", "a\\n"}) {
    EXPECT_EQ(Hear(engine::Format("WWWUtil.Instance:GetChatVoiceMsg('{0}', voice)", id)), "false ");
  }
  EXPECT_THAT(voice.TakeRequests(), SizeIs(2));
}

TEST_F(WebHelpers, StatisticsArePostedOnceThereIsAnAddress) {
  auto& statistics = driver().AddComponent<Core::Game::Statistics>();
  statistics.SendSystemStatistics("os", "shop", "1.1.0");
  statistics.URL = server.Url();
  statistics.SendLoadEndStatistics("os", "shop");
  ASSERT_TRUE(StepUntil([&] { return logged().back().kind == engine::LogKind::Error; }));
  EXPECT_THAT(TakeErrors(), ElementsAre("System Statistics Failed!!!"));
  const HttpRequest sent = server.TakeRequests().at(0);
  EXPECT_EQ(sent.path + sent.body, R"(/gameLoadTotle{"totleparam":{"app_num":")" +
                                       engine::State<engine::Application>().DeviceId() +
                                       R"(","channel":"shop","loadState":"ending","os":"os"}})");

  auto& player = Game::Player::PlayerAttribute::Instance();
  player.ParseJsonData(engine::ParseJson(R"([1, {"ip": "10.0.0.1"}, {"inner": {"ip": "no"}}])"));
  EXPECT_EQ(player.PlayerIpAddress(), "10.0.0.1");
}

TEST_F(WebHelpers, LoadersTryThreeTimes) {
  auto& simple = driver().AddComponent<SimpleLoader>();
  auto& timed = driver().AddComponent<Core::Game::Downloader2>();
  std::string heard;
  const std::function<void()> loads[] = {
      [&] {
        simple.Load(
            server.Url("/a"), [&](const WebRequest& request) { heard += request.text(); },
            [&](const WebRequest&, const engine::Value& param) { heard += param.text(); }, "failed");
      },
      [&] {
        timed.Load(
            server.Url("/a"), [&](auto& text, auto&) { heard += text; }, [&] { heard += "failed"; }, nullptr, 5, 3);
      },
  };
  for (const auto& load : loads) {
    for (const auto& [failures, outcome] : {std::pair{2, "at last"}, {3, "failed"}}) {
      ServeAfterFailures("/a", failures);
      heard.clear();
      load();
      ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
      Step(3);
      EXPECT_EQ(heard, outcome);
      EXPECT_THAT(server.TakeRequests(), AllOf(SizeIs(3), Each(Field(&HttpRequest::target, StartsWith("/a?date=")))));
    }
  }
}

TEST_F(WebHelpers, ANewLoadAbandonsTheRunningTry) {
  const TemporaryFolder folder;
  auto& loader = driver().AddComponent<SimpleLoader>();
  std::string heard;
  for (const char* name : {"old", "http"}) {
    loader.Load("file://" + folder.Write(name, name), [&](const WebRequest& request) { heard += request.text(); });
    Step();
  }
  Step(3);
  EXPECT_EQ(heard, "http");
}

class ListLoader : public WebHelpers {
 protected:
  std::string Download(std::vector<std::string> urls, bool resume, int timeOut = 1000) {
    std::string outcome;
    loader.Request(
        std::move(urls), [&](const auto& all) { outcome += "done " + std::to_string(all.size()); },
        [&](float progress) { EXPECT_THAT(progress, AllOf(Ge(0), Le(1))); }, [&] { outcome += "failed"; }, timeOut,
        resume);
    EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    Step(3);
    return outcome;
  }

  HttpRequestLoader& loader = driver().AddComponent<HttpRequestLoader>();
};

TEST_F(ListLoader, ResumesFromWhatIsOnDisk) {
  const std::string whole = "0123456789";
  server.Handle("/file", [&](const HttpRequest& request) -> HttpAnswer {
    const std::size_t from = std::stoul(request.header("Range").substr(6));
    if (from >= whole.size()) return {.status = 416};
    return {.body = whole.substr(from), .status = 206, .headers = {{"Content-Range", "bytes"}}, .breakAfter = 4};
  });
  EXPECT_EQ(Download({server.Url("/file?v=1")}, true), "done 1");
  EXPECT_EQ(engine::ReadFile(dataFolder() + "/file"), whole);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("未知原因，下载中断"), StartsWith("未知原因，下载中断")));

  EXPECT_EQ(Download({server.Url("/file")}, true), "done 1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("416")));

  // A server that knows no ranges sends everything again.
  server.Serve("/file", "new");
  EXPECT_EQ(Download({server.Url("/file")}, true), "done 1");
  EXPECT_EQ(engine::ReadFile(loader.LocalFilePath()), "new");
}

TEST_F(ListLoader, GivesEachAddressTenAttempts) {
  server.Handle("/stream", [](const auto&) { return HttpAnswer{.body = "of unknown length", .chunked = true}; });
  ServeAfterFailures("/416", 9);
  EXPECT_EQ(Download({server.Url("/416"), server.Url("/stream")}, false), "done 2");
  EXPECT_EQ(loader.FileData(), "of unknown length");
  EXPECT_EQ(loader.Progress(), 1);

  ServeAfterFailures("/416", 10);
  EXPECT_EQ(Download({server.Url("/416"), server.Url("/stream")}, false), "failed");
  EXPECT_THAT(TakeErrors(), SizeIs(19));

  // Long enough that each attempt times out by itself, before the frames' watch of as many seconds gives up on it
  // unlogged, however slowly a busy machine starts its transfer.
  const TcpServer silent;
  EXPECT_EQ(Download({"http://127.0.0.1:" + std::to_string(silent.port())}, false, 50), "failed");
  EXPECT_THAT(TakeErrors(), SizeIs(10));
}

TEST_F(ListLoader, ARequestWaitsTheTimeOutInMillisecondsForTheAnswerAndForEachPiece) {
  server.Handle("/late", [](const auto&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return HttpAnswer{"late"};
  });
  EXPECT_EQ(Download({server.Url("/late")}, false, 100), "failed");
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(10), Each(StartsWith("httpRequestLoader load error:"))));

  TcpServer stalling;
  const std::jthread peer([&] {
    stalling.Accept();
    stalling.Write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
  });
  EXPECT_EQ(Download({"http://127.0.0.1:" + std::to_string(stalling.port())}, false, 100), "failed");
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(10), Contains(StartsWith("下载文件读取错误："))));
}

}  // namespace
