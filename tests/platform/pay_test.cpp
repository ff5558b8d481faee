/*
 * Runs Lua payment calls against a local HTTP server and compares the exact JSON posted, the
 * events raised for the scripts and the calls made to the host app. A purchase goes through a
 * prepay post, an event once its answer has arrived, a wake-up call that hands the order to the
 * app, and a confirmation post carrying the app's result. The server and the Lua globals url and
 * role are set up by the fixture and shared by the helpers. Requests and events are drained as
 * they are read, so a test has to consume one stage before it checks the next.
 */
#include <fmt/core.h>

#include <future>

#include "engine/core/files.h"
#include "engine/device/settings.h"
#include "foundation/text/language_manager.h"
#include "platform_test.h"
#include "support/http_server.h"

namespace {

using namespace HostEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::HttpAnswer;
using testing_support::HttpRequest;
using testing_support::Raised;
using testing_support::RaisedEvent;

// The paysign fields stand in reverse of the order in which the app receives them, so the expected
// 'a,b,c,d,e,6,g' can only come from reading them by name. The numeric orderId 77 comes back in
// confirmations as the string "77".
constexpr const char* kPrepaid = R"({"code": 1000, "content": {"orderId": 77, "prepay_id": "ali-order", "paysign":
    {"paySign": "g", "timestamp": 6, "noncestr": "e", "package": "d", "prepayid": "c", "partnerid": "b", "appid": "a"}}})";

class PayTest : public PlatformTest {
 protected:
  // The uid 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through floating
  // point would show up as a changed digit in the bodies. The role has eleven comma-separated
  // pieces, indexes 0 to 10, and the last one, s1, is sent as serSign.
  PayTest() {
    engine::State<engine::Settings>().Merge(R"({"activity": {"answers": null},
        "pay": {"accessValue": "HUSH_VALUE", "bindingToken": "HUSH123456", "returnUrl": "app://back"}})");
    for (const char* path : {"/heskappwxpay", "/heskappalipay", "/heskapplepay", "/bind"}) server.Serve(path, kPrepaid);
    lua().SetGlobal("url", server.Url("/"));
    Lua("role = '9007199254740993,1,2,3,4,5,6,open,union,1700,s1'");
  }
  // Both configured credentials start with HUSH, so this one search covers them after each test.
  // The body runs before the server member and the base class are destroyed.
  ~PayTest() override { ExpectNotLogged("HUSH"); }

  void Prepay(int payType) {
    Lua(fmt::format("tool:ReqRechargeMoney(role, '{},gold,' .. url .. ',6,0,flow,game')", payType));
  }

  // Returns the first request of the batch and drops the rest. If none arrives, the expectation
  // fails and at(0) throws, which ends the test instead of reading an empty vector.
  HttpRequest NextRequest() {
    std::vector<HttpRequest> requests;
    EXPECT_TRUE(StepUntil([&] { return !(requests = server.TakeRequests()).empty(); }));
    return requests.at(0);
  }

  // Hands back the whole batch, so that ElementsAre also catches an event too many.
  std::vector<RaisedEvent> NextEvents() {
    std::vector<RaisedEvent> events;
    EXPECT_TRUE(StepUntil([&] { return !(events = TakeEvents()).empty(); }));
    return events;
  }

  // Builds the expected text from the same language table as the scripts see. In these tests text
  // 22 carries the HTTP status and text 23 the code inside the answer.
  static RaisedEvent Message(const char* textId, int number) {
    return Raised(C2L_RECHARGE_MESSAGE, engine::Format(LanguageManager::Instance().GetLanguage(textId), number));
  }

  testing_support::HttpServer server;
};

TEST_F(PayTest, AWeChatPurchaseRunsFromPrepayToConfirmation) {
  Prepay(1);
  const HttpRequest prepay = NextRequest();
  EXPECT_EQ(prepay.method + prepay.path, "POST/heskappwxpay");
  EXPECT_EQ(prepay.header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(prepay.header("CLEARANCE"), "HUSH_VALUE");
  // The price piece 6 is posted as payMoney 600, a hundredfold.
  EXPECT_EQ(prepay.body,
            R"({"interName":1,"encSign":0,"token":"","interContent":{"paySign":true,"uid":9007199254740993,)"
            R"("wxopenid":"open","wxunid":"union","serSign":"s1","sourceSign":"QD","devSign":"2","durTime":"1700",)"
            R"("result_url":"app://back","comInfor":{"comType":1,"payMoney":600,"comIndex":"gold",)"
            R"("gameFlowId":"flow","serverHttp":"game"}}})");
  // This event marks the prepay answer as processed; the wake-up call below needs the order from
  // it.
  EXPECT_THAT(NextEvents(), ElementsAre(Raised(C2L_NOTICE_RECHARGE_TO_SER)));

  Lua("tool:ReqAwakeUpPaySDK()");
  EXPECT_EQ(TakeCalls(), "CallPlayerRecharge('a,b,c,d,e,6,g')");
  Answer("onAlipayReturnFunc", "paid");
  // No step lies between the app's answer and this check, so the result has to be raised during
  // the call itself, not after the confirmation has been answered.
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_NOTICE_PAY_RESULT, 1)));
  EXPECT_EQ(NextRequest().body,
            R"({"interName":2,"encSign":0,"token":"","interContent":{"paySign":true,"wxopenid":"open",)"
            R"("wxunid":"union","uid":9007199254740993,"serSign":"s1","sourceSign":"QD","durTime":"",)"
            R"("result_url":"zolpapp","orderInfor":{"orderId":"77","orderOption":1}}})");
}

TEST_F(PayTest, AFailedAlipayPurchaseIsConfirmedAsFailed) {
  Prepay(2);
  EXPECT_EQ(NextRequest().body,
            R"({"interName":1,"encSign":0,"token":"","interContent":{"paySign":true,"uid":9007199254740993,)"
            R"("serSign":"s1","sourceSign":"QD","devSign":"2","durTime":"1700","result_url":"app://back",)"
            R"("comInfor":{"comType":1,"payMoney":600,"comIndex":"gold","gameFlowId":"flow","serverHttp":"game"}}})");
  NextEvents();
  Lua("tool:ReqAwakeUpPaySDK()");
  // Alipay receives the goods name and the prepay_id, where WeChat receives the joined paysign
  // fields.
  EXPECT_EQ(TakeCalls(), "CallPlayerAlipayRecharge('gold', 'ali-order', '')");
  Answer("onAlipayReturnFailFunc", "declined");
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_NOTICE_PAY_RESULT, 0)));
  // The confirmation goes to the same address as the prepay, and orderOption 0 reports the failure
  // where a paid order sends 1.
  const HttpRequest confirmation = NextRequest();
  EXPECT_EQ(confirmation.path, "/heskappalipay");
  EXPECT_EQ(confirmation.body,
            R"({"interName":2,"encSign":0,"token":"","interContent":{"paySign":true,"aliReturnResult":"",)"
            R"("uid":9007199254740993,"serSign":"s1","sourceSign":"QD","durTime":"","result_url":"zolpapp",)"
            R"("orderInfor":{"orderId":"77","orderOption":0}}})");
}

TEST_F(PayTest, AnAppStorePurchaseSendsItsReceipt) {
  // 30000000 times 100 is 3000000000, beyond the signed 32-bit maximum of 2147483647, so the
  // amount needs a wider type all the way to the confirmation.
  Lua("pay:CallIOSPrepay(role, '1,gold,' .. url .. ',30000000,0,flow,game,sku')");
  EXPECT_EQ(NextRequest().body,
            R"({"interName":1,"encSign":0,"token":"","interContent":{"paySign":false,"uid":9007199254740993,)"
            R"("wxopenid":"open","wxunid":"union","serSign":"s1","sourceSign":"QD","devSign":"1",)"
            R"("durTime":"1700","result_url":"app://back","comInfor":{"comType":1,"payMoney":3000000000,)"
            R"("comIndex":"gold","comAppley":"sku","gameFlowId":"flow","serverHttp":"game"}}})");
  NextEvents();
  // The time 1800 passed with the receipt becomes durTime, replacing the role's 1700.
  Lua("pay:OnAwakeUpIOSPrepay() receiver:CallSerIOSBuyProductRes('sku', 'receipt', true, '1800')");
  const HttpRequest confirmation = NextRequest();
  EXPECT_EQ(confirmation.path, "/heskapplepay");
  EXPECT_EQ(confirmation.body,
            R"({"interName":2,"encSign":0,"token":"","interContent":{"paySign":true,"uid":9007199254740993,)"
            R"("wxopenid":"open","wxunid":"union","serSign":"s1","sourceSign":"QD","durTime":"1800",)"
            R"("identInfor":{"orderId":"77","payMoney":3000000000,"recipient":"receipt"}}})");
}

TEST_F(PayTest, AnotherPayTypeUsesThePreviousAddressAndAnIncompletePrepayPaysNothing) {
  Prepay(2);
  NextRequest();
  NextEvents();
  // Type 3 selects no address of its own, so the one left by the type 2 purchase is used again.
  // Its wake-up then calls nothing in the app.
  Prepay(3);
  EXPECT_EQ(NextRequest().path, "/heskappalipay");
  EXPECT_THAT(NextEvents(), ElementsAre(Raised(C2L_NOTICE_RECHARGE_TO_SER)));
  Lua("tool:ReqAwakeUpPaySDK()");
  EXPECT_EQ(TakeCalls(), "");

  server.Serve("/heskappwxpay", R"({"code": 1000, "content": {"orderId": 78, "paysign": {"appid": "a"}}})");
  Prepay(1);
  NextRequest();
  NextEvents();
  // With appid as the sole field, the lookup stops at partnerid, the second one, before the app is
  // called.
  EXPECT_THAT(LuaError("tool:ReqAwakeUpPaySDK()"), HasSubstr("partnerid"));
  EXPECT_EQ(TakeCalls(), "");

  server.Serve("/plain", "not even JSON");
  Lua(R"(pay:CallSerPost(url .. 'plain', '{"a":1}'))");
  const HttpRequest plain = NextRequest();
  EXPECT_EQ(plain.header("CLEARANCE"), "HUSH_VALUE");
  EXPECT_EQ(plain.body, R"({"a":1})");
  Step(5);
  world().NotifyQuit();
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "a plain post reports nothing, and is not a payment in flight";
}

TEST_F(PayTest, EveryFailureReachesTheScriptsAndLeavesNothingPending) {
  // A valid body does not count under status 500, and under status 200 the answer must be an
  // object with a numeric code. A connection that breaks off reports status 0.
  const std::pair<HttpAnswer, RaisedEvent> cases[] = {{{R"({"code":1001})"}, Message("23", 1001)},
                                                      {{kPrepaid, 500}, Message("22", 500)},
                                                      {{"<html>"}, Message("22", 200)},
                                                      {{"[1000]"}, Message("22", 200)},
                                                      {{R"({"code":"ok"})"}, Message("22", 200)},
                                                      {{.body = kPrepaid, .breakAfter = 5}, Message("22", 0)}};
  for (const auto& [answer, event] : cases) {
    // The handler captures a copy because the server outlives the local table of cases.
    server.Handle("/heskappwxpay", [answer](const HttpRequest&) { return answer; });
    Prepay(1);
    EXPECT_THAT(NextEvents(), ElementsAre(event)) << answer.body;
  }
  // Level 0 keeps Lua from prefixing a position, so the recorded error starts with the appid "a"
  // itself, followed by a newline.
  Lua("pay:CallSerPost(nil, '{}', function(answer) error(tostring(answer.content.paysign.appid), 0) end, url .. "
      "'bind')");
  std::vector<std::string> errors;
  ASSERT_TRUE(StepUntil([&] { return !(errors = TakeErrors()).empty(); }));
  EXPECT_THAT(errors, ElementsAre(testing::StartsWith("a\n")));

  world().NotifyQuit();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // A role of two pieces fails on index 10, the serSign, which shows that this last piece is read
  // first.
  EXPECT_THAT(LuaError("tool:ReqRechargeMoney('1,2', '1,gold,x,6,0,flow,game')"), HasSubstr("index 10"));
  // The address of the purchase is taken before the pieces that the order sends.
  server.TakeRequests();
  // Six pieces end at index 5, so reading the game at index 6 fails.
  EXPECT_THAT(LuaError("tool:ReqRechargeMoney(role, '2,gold,' .. url .. 'short/,6,0,flow')"), HasSubstr("index 6"));
  EXPECT_EQ(PurchaseSerPost::Instance()->PostUrl(), server.Url("/short/heskappalipay"));
  Step(3);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(PayTest, OverlappingPostsKeepTheirOwnAnswersAndAQuitFailsThemOnce) {
  std::promise<void> gate;
  // The slow answer is held until the gate opens, so the prepay posted after it finishes first.
  // Code 7 must then still be reported for the slow post.
  server.Handle("/slow", [opened = gate.get_future().share()](const HttpRequest&) {
    opened.wait();
    return HttpAnswer{R"({"code":7})"};
  });
  Lua("pay:CallSerPost('', '{}', nil, url .. 'slow')");
  Prepay(1);
  EXPECT_THAT(NextEvents(), ElementsAre(Raised(C2L_NOTICE_RECHARGE_TO_SER)));
  gate.set_value();
  EXPECT_THAT(NextEvents(), ElementsAre(Message("23", 7)));

  Prepay(1);
  Prepay(2);
  world().NotifyQuit();
  // The steps leave time for late answers to both prepays; even so, the quit yields a single
  // failed result.
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_NOTICE_PAY_RESULT, 0)));
}

TEST_F(PayTest, AConfirmationIsPostedEvenWhenTheScriptsHandlerFails) {
  Prepay(1);
  NextRequest();
  NextEvents();
  using namespace GameEvent::HostDispatcher;
  // Throws for the payment result alone, so the confirmation has to survive an error raised just
  // before it is posted.
  AddEventListener(DispatchToLuaEvent, ScriptEventCallback([](std::string_view name, auto...) {
                     if (name == C2L_NOTICE_PAY_RESULT) throw engine::ScriptError("broken handler");
                   }));
  Answer("onAlipayReturnFunc", "paid");
  EXPECT_THAT(NextRequest().body, HasSubstr(R"("orderOption":1)"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken handler"));
}

TEST_F(PayTest, BindingAndFeedbackAreFormEncoded) {
  // The name and picture address are form-encoded inside the JSON: the three UTF-8 bytes of the
  // character become %E9%B1%BC and the space becomes a plus.
  Lua("tool:ReqBindingShareGoldCode(url .. 'bind', '9007199254740993', 'union', '鱼 a', 'http://i/a.png')");
  EXPECT_EQ(NextRequest().body, R"({"interName":3,"encSign":0,"token":"HUSH123456","interContent":{"uuid":"union",)"
                                R"("uid":9007199254740993,"wxName":"%E9%B1%BC+a","wxImg":"http%3A%2F%2Fi%2Fa.png"}})");

  engine::WriteFileAtomically(dataFolder() + "/a.png", "fish");
  // The four bytes of "fish" encode to ZmlzaA==, with two padding signs. An unreadable picture
  // leaves the data part empty, and the feedback is still sent.
  for (const auto& [picture, base64] : {std::pair{"/a.png", "ZmlzaA=="}, {"/missing.png", ""}}) {
    lua().SetGlobal("picture", dataFolder() + picture);
    Lua("tool:ReqFeedbackQuestion(url .. 'bind', 'p', 's', '12', 'u', 'n n', 'i', 't&', 'd', picture, 'HUSH')");
    const HttpRequest feedback = NextRequest();
    // Unlike the payment posts, feedback does not carry the configured access value.
    EXPECT_EQ(feedback.header("CLEARANCE"), "");
    EXPECT_EQ(feedback.body,
              R"({"platform_ident":"p","service_ident":"s","params":{"uid":"12","wx_uuid":"u","wx_name":"n+n",)"
              R"("wx_img":"i","error_title":"t%26","error_desc":"d","img_base":"data:image/png;base64,)" +
                  std::string(base64) + "\"}}");
    EXPECT_THAT(NextEvents(), ElementsAre(Raised(C2L_FEEDBACK_QUESTION_RESULT, "1000")));
  }
  TakeErrors();  // The picture that could not be read.
}

}  // namespace
