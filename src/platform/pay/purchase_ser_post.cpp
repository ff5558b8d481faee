/*
 * Carries a purchase from the scripts' call through the pay server to the platform's payment and
 * back. A prepay call stores the purchase in members, posts it, and raises
 * C2L_NOTICE_RECHARGE_TO_SER once it is accepted. CallOnPrepay or OnAwakeUpIOSPrepay then opens
 * the payment, and a confirmation goes to the same postUrl with the stored role and order id. The
 * members hold one purchase at a time, so a new prepay overwrites what an open one still needs.
 * Bindings share the same way of posting, while feedback goes through WebRequestTool.
 */
#include "platform/pay/purchase_ser_post.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/scope_exit.h"
#include "engine/device/settings.h"
#include "engine/net/web_request.h"
#include "foundation/text/language_manager.h"
#include "platform/bridge/plugin_tool.h"
#include "shell/events/host_dispatcher.h"
#include "shell/web/secrets.h"
#include "shell/web/web_request_tool.h"
#include "ui/helpers/utils_for_ui.h"

namespace {

using engine::WebRequest;
using GameEvent::HostDispatcher::DispatchToLua;
using PayRequests::Piece;
using Tools::Web::WithoutSecrets;

constexpr int kAccepted = 1000;
constexpr std::string_view kHttpFailureText = "22";
constexpr std::string_view kRefusalText = "23";

// Positions in the pay data, counted from 0. Android purchases read up to kServerHttp and so need
// 7 pieces; App Store purchases also read kSandbox and kAppStoreProduct and need 8.
enum PayPiece { kPayType, kSubjectId, kBaseUrl, kPrice, kSandbox, kGameFlowId, kServerHttp, kAppStoreProduct };

std::shared_ptr<WebRequest> Send(const std::string& url, const std::string& body) {
  return WebRequest::Post(url, body,
                          {{"Content-Type", "application/json;charset=utf-8"},
                           {"CLEARANCE", engine::State<engine::Settings>().Text("pay.accessValue")}});
}

// Holds the request until it is done and ignores the outcome: no message on failure, and no entry
// in _pendingRequests.
engine::Routine Drop(std::shared_ptr<WebRequest> request) { co_await request; }

// The number fills the placeholder of the translated text: an HTTP status for text 22, the
// server's own code for text 23.
void Complain(std::string_view textId, int number) {
  DispatchToLua(HostEvent::C2L_RECHARGE_MESSAGE,
                engine::Format(LanguageManager::Instance().GetLanguage(textId), number));
}

struct Verdict {
  int code;
  std::shared_ptr<JsonAnswer> answer;
};

/// Nothing unless the status is 200 and the body is a JSON object with a code.
std::optional<Verdict> ReadVerdict(const WebRequest& request) try {
  if (request.status() != 200) return std::nullopt;
  const auto answer = JsonAnswer::Parse(request.text());
  return Verdict{answer->IntOf("code"), answer};
} catch (const engine::Error&) {
  return std::nullopt;
}

std::string OrderIdOf(const JsonAnswer& prepay) { return prepay["content"]->TextOf("orderId"); }

std::string PictureAsBase64(const engine::MaybeText& path) {
  // A single space counts as no picture, just like absent or empty text.
  if (engine::IsAbsentOrEmpty(path) || path == " ") return {};
  // The first call leaves its result inside UtilsForUI and the second fetches it, so the two
  // belong together in this order.
  UtilsForUI::Image2Base64String(*path);
  return UtilsForUI::GetBase64String().value_or("");
}

}  // namespace

// Has to run before TakeOrder, which copies the price and subject stored here, and before _payType
// is used to choose an address.
void PurchaseSerPost::BeginPurchase(String payData) {
  _payType = engine::Parse<int>(Piece(payData, kPayType));
  _subjectId = Piece(payData, kSubjectId);
  _payMoney = engine::Parse<int>(Piece(payData, kPrice));
}

// Besides building the order, this keeps the role and its signature, since the confirmation is
// built later without the role being passed again.
PayRequests::Order PurchaseSerPost::TakeOrder(String roleData, String payData) {
  _curRoleData = roleData;
  _serverStr = PayRequests::ServerSign(roleData);
  return {_payMoney, _subjectId, Piece(payData, kGameFlowId), Piece(payData, kServerHttp)};
}

PayRequests::Payment PurchaseSerPost::CurrentPayment(bool paySign) const {
  return {_curRoleData, _serverStr, _curSeverTime, _orderId, paySign};
}

// Serves Alipay as well as WeChat. The type decides which path follows the base address, and only
// WeChat sends the role's WeChat ids along.
void PurchaseSerPost::CallWXPrepay(String roleData, String payData) {
  BeginPurchase(payData);
  if (_payType == kWeChatPay) postUrl = Piece(payData, kBaseUrl) + GetWXPayUrl();
  if (_payType == kAlipay) postUrl = Piece(payData, kBaseUrl) + GetAlipayPayUrl();
  const PayRequests::Order order = TakeOrder(roleData, payData);

  Post(postUrl, PayRequests::AndroidPrepay(roleData, order, _payType == kWeChatPay), [this](const auto& answer) {
    _prePayJsonData = answer;
    DispatchToLua(HostEvent::C2L_NOTICE_RECHARGE_TO_SER);
  });
}

// Needs the answer that CallWXPrepay stored, so it must not be called before
// C2L_NOTICE_RECHARGE_TO_SER has been raised.
void PurchaseSerPost::CallOnPrepay() {
  const JsonAnswer& prepay = engine::Require(_prePayJsonData);
  _orderId = OrderIdOf(prepay);
  if (_payType == kWeChatPay) CallPayWXFunc(prepay);
  if (_payType == kAlipay) CallPayAlipayFunc(prepay);
}

void PurchaseSerPost::CallPayWXFunc(const JsonAnswer& prepay) {
  _orderId = OrderIdOf(prepay);
  // Two keys differ only in case: "paysign" is the object that holds the fields, "paySign" one of
  // the fields in it.
  const auto signature = (*prepay["content"])["paysign"];
  std::vector<std::string> fields;
  // The values are joined without their names, so their order is the only thing that tells the
  // receiver which is which.
  for (const char* key : {"appid", "partnerid", "prepayid", "package", "noncestr", "timestamp", "paySign"}) {
    fields.push_back(signature->TextOf(key));
  }
  PluginTool::Instance()->RequestPayWaySdk(_payType, _subjectId, engine::Join(fields, ","), "");
}

void PurchaseSerPost::CallPayAlipayFunc(const JsonAnswer& prepay) {
  _orderId = OrderIdOf(prepay);
  PluginTool::Instance()->RequestPayWaySdk(_payType, _subjectId, prepay["content"]->TextOf("prepay_id"), "");
}

void PurchaseSerPost::CallAndroidPayBackUrl(Text resultText, int result) {
  Post(postUrl, PayRequests::AndroidConfirmation(CurrentPayment(_isSendBox == 1), _payType, resultText, result));
}

void PurchaseSerPost::CallIOSPrepay(String roleData, String payData) {
  BeginPurchase(payData);
  _isSendBox = engine::Parse<int>(Piece(payData, kSandbox));
  _iosProductId = Piece(payData, kAppStoreProduct);
  postUrl = Piece(payData, kBaseUrl) + GetIOSPayUrl();
  const PayRequests::Order order = TakeOrder(roleData, payData);

  Post(postUrl, PayRequests::AppStorePrepay(roleData, order, _iosProductId, _isSendBox != 0),
       [this](const auto& answer) {
         // The order id is kept right away, because the App Store step that follows uses only the
         // product id and never looks at this answer.
         _orderId = OrderIdOf(*answer);
         DispatchToLua(HostEvent::C2L_NOTICE_RECHARGE_TO_SER);
       });
}

void PurchaseSerPost::OnAwakeUpIOSPrepay() { PluginTool::Instance()->BuyProduct(_iosProductId); }

// The product id passed in is ignored; the confirmation names the purchase by the stored order id
// and price.
void PurchaseSerPost::CallOnCheckIOSVoucher(Text, Text receipt, bool isSendBox, Text severTime) {
  IOSVoucher = receipt;
  // Must be set before CurrentPayment copies it into the confirmation.
  _curSeverTime = severTime.value_or("");
  _isSendBox = isSendBox;
  Post(postUrl, PayRequests::AppStoreConfirmation(CurrentPayment(isSendBox), _payMoney, IOSVoucher));
}

void PurchaseSerPost::CallBindingShareGoldCode(String url, String roleUid, Text unionId, Text wxNickName,
                                               Text wxHeadImg) {
  // Goes through Post, so a refused binding shows up as a recharge message too.
  Post(url, PayRequests::Binding(roleUid, unionId, wxNickName, wxHeadImg));
}

void PurchaseSerPost::CallFeedbackQuestion(String url, Text platform_ident, Text service_ident, Text roleUid,
                                           Text wx_uuid, Text wx_name, Text wx_img, Text error_title, Text error_desc,
                                           Text img_base, Text) {
  // Filled by position, and the first eight fields share one type: swapping two of them would
  // still compile.
  const std::string body = PayRequests::FeedbackBody({platform_ident, service_ident, roleUid, wx_uuid, wx_name, wx_img,
                                                      error_title, error_desc, PictureAsBase64(img_base)});
  engine::LogInfo("Web Req:" + WithoutSecrets(url) + ", data=" + WithoutSecrets(body));
  // The address is captured by value because the answer may come after this call has returned.
  const auto onResponse = [url](String text) {
    engine::LogInfo("Web Resp:" + WithoutSecrets(url) + ", text=" + WithoutSecrets(text));
    OnCallFeedbackQuestion(*JsonAnswer::Parse(text));
  };
  Tools::Web::WebRequestTool::Instance().SendPost(url, body, onResponse, nullptr);
}

void PurchaseSerPost::OnCallFeedbackQuestion(const JsonAnswer& answer) {
  // The code is passed on as text whatever it is; success is not judged here, as it is for
  // payments.
  DispatchToLua(HostEvent::C2L_FEEDBACK_QUESTION_RESULT, answer.TextOf("code"));
}

void PurchaseSerPost::CallSerPost(String url, String data) { StartRoutine(Drop(Send(url, data))); }

void PurchaseSerPost::Post(String url, String body, OnAnswer callback) {
  StartRoutine(AwaitAnswer(Send(url, body), std::move(callback)));
}

engine::Routine PurchaseSerPost::AwaitAnswer(std::shared_ptr<WebRequest> request, OnAnswer callback) {
  {
    _pendingRequests.push_back(request);
    const engine::ScopeExit settled([&] { std::erase(_pendingRequests, request); });
    co_await request;
  }
  const std::optional<Verdict> verdict = ReadVerdict(*request);
  if (!verdict) {
    // Also reached by a 200 whose body is not an object with a code, so the number shown can be
    // 200.
    Complain(kHttpFailureText, request->status());
  } else if (verdict->code != kAccepted) {
    Complain(kRefusalText, verdict->code);
  } else {
    callback(verdict->answer);
  }
}

void PurchaseSerPost::OnQuit() {
  // Requests sent by CallSerPost or as feedback are not listed, so with only those open nothing is
  // raised.
  if (_pendingRequests.empty()) return;
  for (const auto& request : _pendingRequests) request->Abort();
  // Ends the waiting routines, so that they do not go on to report the aborted requests; the
  // scripts get the single result 0 instead.
  StopAllRoutines();
  DispatchToLua(HostEvent::C2L_NOTICE_PAY_RESULT, 0);
}
