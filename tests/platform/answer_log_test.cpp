#include <fmt/core.h>
#include <unistd.h>

#include <cctype>
#include <mutex>

#include "engine/core/files.h"
#include "engine/device/settings.h"
#include "foundation/logging/record_log.h"
#include "platform_test.h"
#include "shell/web/www_util.h"
#include "support/http_server.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::HttpAnswer;
using testing_support::HttpRequest;
using testing_support::HttpServer;

/// Each kind of credential, under a name that a partner gives it. Every value holds "hush".
constexpr std::pair<const char*, const char*> kCredentials[] = {
    {"password", "hush-pw"},      {"token", "hush-tk"},       {"access_token", "hush-at"}, {"refreshToken", "hush-rt"},
    {"client_secret", "hush-cs"}, {"session_key", "hush-sk"}, {"receipt", "hush-rc+/Q=="}, {"auth_code", "hush-ac"},
    {"oauth_code", "hush-oc"},    {"sign", "hush+sg/10="},    {"signature", "hush-sn"},    {"paySign", "hush-ps"},
    {"recipient", "hush-rp"},
};

/// What stands beside the credentials and no log may hide: open ids, order numbers, product ids and the pay
/// protocol's markers.
constexpr const char* kReadable[] = {"OPENID-7", "ORDER-7", "PRODUCT-7", R"("paySign":true)", R"("serSign":"SER-7")",
                                     R"("sourceSign":"QD")", R"("devSign":"2")", "package=Sign=WXPay",
                                     R"(sign_type="RSA2")",
                                     // A list that no partner answers is no secret, such as one of product ids.
                                     "invalid ids = 0,READY-7,PRODUCT-8", "text=0,READY-7,PRODUCT-8"};

/// The partners' answers that the receiver logs as they are given.
constexpr const char* kPartnerAnswers[] = {"OnXVSDKLoginCallBack",
                                           "OnXVSDKLogoutCallBack",
                                           "OnXVSDKPayCallBack",
                                           "OnPelidoSDKLoginCallBack",
                                           "OnPelidoSDKLogoutCallBack",
                                           "OnPelidoSDKPayCallBack",
                                           "OnPelidoSDKQueryPaySupportCallback",
                                           "OnPelidoSDKRealNameCallback",
                                           "OnPelidoSDKCheckDeviceRealNameCallback",
                                           "OnPelidoSDKAntiAddictionCallback",
                                           "OnPelidoSDKRegisterDeepLinkCallback",
                                           "OnVJSDKInit"};
/// The receiver's other answers that log what they are given: the device's, which name what they hold.
constexpr const char* kDeviceAnswers[] = {"OnPlaySoundError", "ReceiveChargeProductInfos"};

/// The lines of `text` that hold `part`.
std::vector<std::string> LinesWith(const std::string& text, std::string_view part) {
  std::vector<std::string> lines = engine::Split(text, "\n");
  std::erase_if(lines, [part](const std::string& line) { return line.find(part) == line.npos; });
  return lines;
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) encoded += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
  return encoded;
}

/// The shapes of a partner's answer that name none of their pieces: lists whose first piece is the result code.
std::vector<std::string> BareShapes(std::string_view value) {
  return {fmt::format(R"(["0","{0}","{0}"])", value), fmt::format("0;{0};{0}", value), fmt::format("0,{0},{0}", value)};
}

/// The shapes that answers come in that name the credential, each with what must stay readable.
std::vector<std::string> NamedShapes(std::string_view name, std::string_view value) {
  const std::string encodedName = fmt::format("%{:02X}{}", name.front(), name.substr(1));
  return {
      fmt::format(R"({{"code":0,"{}":"{}","openid":"OPENID-7","orderId":"ORDER-7"}})", name, value),
      fmt::format(R"({{"code":1000,"data":{{"user":[{{"{}":"{}"}}]}},"productId":"PRODUCT-7","paySign":true,)"
                  R"("serSign":"SER-7","sourceSign":"QD","devSign":"2"}})",
                  name, value),
      fmt::format(R"({{resultStatus=9000, result={{partner="p"&out_trade_no="ORDER-7"&{}="{}"&sign_type="RSA2"}}}})",
                  name, value),
      fmt::format("{{resultStatus=9000, {}={}, openid=OPENID-7}}", name, value),
      fmt::format("code=0&{}={}&productId=PRODUCT-7&package=Sign=WXPay", encodedName, value),
      "code=0&cb=" + PercentEncoded(fmt::format("https://h/cb?orderId=ORDER-7&{}={}", name, value)),
      fmt::format("code: 0, {}: {}, openid: OPENID-7", name, value),
      fmt::format("HTTP/1.1 200 OK\r\n{}: {}\r\nAuthorization: Bearer hush-bearer\r\nX-Order: ORDER-7", name, value),
  };
}

/// The port of the voice server is fixed, so each process takes a loopback address of its own.
std::string VoiceHost() {
  return fmt::format("127.{}.{}.{}", 1 + getpid() / 65536, getpid() / 256 % 256, getpid() % 256);
}

class AnswerLogTest : public PlatformTest {
 protected:
  AnswerLogTest() {
    engine::State<engine::Settings>().Merge(R"({"activity": {"answers": null}, "voice": {"server": ")" + VoiceHost() +
                                            "\"}}");
    driver().AddComponent<WWWUtil>();
    driver().AddComponent<RecordLog>();
    const auto answer = [this](const HttpRequest&) {
      const std::lock_guard lock(mutex);
      return HttpAnswer{current};
    };
    for (const char* path : {"/answer", "/feedback"}) server.Handle(path, answer);
    server.Serve("/made", "", 201);
    voice.Handle("/req/", answer);
    voice.Handle("/req/a", answer);
    lua().SetGlobal("url", server.Url());
    Lua(R"(
      heard = 0
      function hear() heard = heard + 1 end)");
  }

  /// Hands the answer in `shape` to every partner's answer of the receiver and, unless it is `bare` (a list that
  /// names none of its pieces, which only the partners answer), to every other part that logs one too, and waits
  /// until each has logged it.
  void Drive(const std::string& shape, const std::string& query, bool bare = false) {
    {
      const std::lock_guard lock(mutex);
      current = shape;
    }
    lua().SetGlobal("text", shape);
    lua().SetGlobal("query", query);
    Lua("heard = 0");
    const auto answer = [this, &shape](const char* name) {
      Lua(fmt::format("receiver:{}(text)", name));
      engine::SendNativeMessage("Driver", name, engine::Value(shape));
    };
    std::ranges::for_each(kPartnerAnswers, answer);
    if (bare) return;
    std::ranges::for_each(kDeviceAnswers, answer);
    Lua(R"(
      Extend.LuaExtend.SendWebPost(url .. '/answer?' .. query, text, hear)
      Extend.LuaExtend.SendWebPost(url .. '/made?' .. query, text, hear, hear)
      WWWUtil.Instance:SetIpToUrl(url .. '/answer?' .. query)
      WWWUtil.Instance:PostChatVoiceMsg(text, hear)
      WWWUtil.Instance:GetChatVoiceMsg('a', hear))");
    const bool feedback = shape.starts_with("{\"code\"");
    if (feedback)
      Lua("pay:CallFeedbackQuestion(url .. '/feedback?' .. query, 'p', 's', '12', 'u', 'n', 'i', 't', 'd', '', 'x')");
    const std::size_t before = Count("true---");
    EXPECT_TRUE(StepUntil([&] {
      return Lua("return heard").number() == 4 && Count("true---") > before &&
             (!feedback || std::ranges::any_of(TakeEvents(), [](const auto& event) {
               return event.name == HostEvent::C2L_FEEDBACK_QUESTION_RESULT;
             }));
    })) << shape;
    TakeEvents();
    TakeErrors();
  }

  std::size_t Count(std::string_view head) const {
    return std::ranges::count_if(logged(),
                                 [head](const engine::LogMessage& line) { return line.text.starts_with(head); });
  }

  std::mutex mutex;
  std::string current;
  HttpServer server;
  HttpServer voice{{.host = VoiceHost(), .port = 7199}};
};

TEST_F(AnswerLogTest, NoCredentialOfAnyAnswerReachesTheConsoleOrOutlog) {
  for (const auto& [name, value] : kCredentials) {
    const std::string query = fmt::format("{}={}&openid=OPENID-7", name, value);
    for (const std::string& shape : NamedShapes(name, value)) Drive(shape, query);
    for (const std::string& shape : BareShapes(value)) Drive(shape, query, true);
    lua().SetGlobal("query", query);
    lua().SetGlobal("attached",
                    fmt::format(R"({{"Token":"{}","AdvertObject":"7","AdvertFuncType":1,"AdvertFuncId":2}})", value));
    // The Android variant leaves out the line that logs the order.
    PluginTool::Instance()->PluginTool::ReqRechargeMoney(
        "9007199254740993,1,2,3,4,5,6,OPENID-7,union,1700,SER-7",
        fmt::format("1,PRODUCT-7,{}/pay?{}&x=,6,0,flow,game", server.Url(), query));
    Lua(R"(
      receiver:SaveAdvertBackData(attached)
      receiver:OnAdvertCallBack('{"adType":1,"adUnitId":"u","eventType":3}'))");
    ASSERT_TRUE(StepUntil([&] { return !TakeEvents().empty(); }));
    TakeErrors();
  }
  Drive("0,READY-7,PRODUCT-8", "openid=OPENID-7");
  Step(2);

  const std::string outlog = engine::ReadFile(dataFolder() + "/outlog.txt");
  EXPECT_THAT(LinesWith(outlog, "hush"), IsEmpty());
  ExpectNotLogged("hush");
  for (const char* readable : kReadable) {
    EXPECT_THAT(outlog, HasSubstr(readable));
    EXPECT_TRUE(std::ranges::any_of(logged(), [&](const auto& line) {
      return line.text.find(readable) != line.text.npos;
    })) << readable;
  }
  // Each part has logged its lines, so the file was written by all of them.
  for (const char* line :
       {"OnXVSDKLoginCallBack: {", "ReceiveChargeProductInfos invalid ids = ", "Web Req:", "Web Resp:", "Web Error:",
        "true-------", "req success : ", "   payData  ", " 广告结果----- ", "返回错误码："}) {
    EXPECT_THAT(outlog, HasSubstr(line));
  }
}

}  // namespace
