#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "foundation/singleton/singleton_component.h"
#include "platform/bridge/json_answer.h"
#include "platform/pay/pay_requests.h"

namespace engine {
class WebRequest;
}

/// The pay server's client. The scripts drive a purchase step by step:
///
///   CallWXPrepay -> C2L_NOTICE_RECHARGE_TO_SER -> CallOnPrepay -> the native payment -> C2L_NOTICE_PAY_RESULT,
///   and then CallAndroidPayBackUrl confirms it.
///
/// A refusal or a failure of any post raises C2L_RECHARGE_MESSAGE. There is no time-out and no retry. It holds one
/// purchase at a time, though posts may overlap. docs/protocol.md gives the lists `roleData` and `payData`.
class PurchaseSerPost : public GameBase::SingletonExt::SingletonComponent<PurchaseSerPost> {
 public:
  using Text = const engine::MaybeText&;
  using String = const std::string&;
  using OnAnswer = engine::Callback<void(const std::shared_ptr<JsonAnswer>&)>;

  static constexpr int kWeChatPay = 1;
  static constexpr int kAlipay = 2;

  // WeChat pay and Alipay. Any other pay type posts to the address of the purchase before, and pays nothing.
  void CallWXPrepay(String roleData, String payData);
  void CallOnPrepay();
  void CallPayWXFunc(const JsonAnswer& prepay);
  void CallPayAlipayFunc(const JsonAnswer& prepay);
  /// `result` is 1 for paid and 0 for failed.
  void CallAndroidPayBackUrl(Text resultText, int result);

  // The App Store.
  void CallIOSPrepay(String roleData, String payData);
  void OnAwakeUpIOSPrepay();
  void CallOnCheckIOSVoucher(Text productId, Text receipt, bool isSendBox, Text severTime);

  void CallOnCancelPay() {}
  void CallOnFinishPay() {}

  void CallBindingShareGoldCode(String url, String roleUid, Text unionId, Text wxNickName, Text wxHeadImg);
  /// `img_base` is a picture's path. The token is not sent, and a failure raises nothing.
  void CallFeedbackQuestion(String url, Text platform_ident, Text service_ident, Text roleUid, Text wx_uuid,
                            Text wx_name, Text wx_img, Text error_title, Text error_desc, Text img_base, Text token);
  static void OnCallFeedbackQuestion(const JsonAnswer& answer);

  /// Posts with the pay headers, and drops the answer.
  void CallSerPost(String url, String data);
  /// A pay post, to the second address.
  void CallSerPost(Text, String data, OnAnswer callback, String url) { Post(url, data, std::move(callback)); }

  const std::string& PostUrl() const { return postUrl; }
  void SetPostUrl(std::string url) { postUrl = std::move(url); }
  static std::string GetPrepayUrl() { return ""; }
  static std::string GetWXPayUrl() { return "heskappwxpay"; }
  static std::string GetAlipayPayUrl() { return "heskappalipay"; }
  static std::string GetIOSPayUrl() { return "heskapplepay"; }
  // Patterns for an order id.
  static std::string GetPayUrl() { return "api/orders/{0}/pay"; }
  static std::string GetCancelPayUrl() { return "api/orders/{0}/cancel"; }
  static std::string GetFinishPayUrl() { return "api/orders/{0}/finish"; }

 private:
  /// Aborts the pay posts in flight, which the scripts hear of once, as a failed payment.
  void OnQuit() override;

  /// Takes the pay type, the subject and the price of a new purchase.
  void BeginPurchase(String payData);
  /// Takes the role list, and gives the order that the prepay sends. The purchase's address is set by then, so a
  /// list that is too short throws after it has changed.
  PayRequests::Order TakeOrder(String roleData, String payData);
  PayRequests::Payment CurrentPayment(bool paySign) const;
  void Post(String url, String body, OnAnswer callback = nullptr);
  engine::Routine AwaitAnswer(std::shared_ptr<engine::WebRequest> request, OnAnswer callback);

  std::string postUrl;
  int _payType = kWeChatPay;
  std::string _payWayName = "wx";  // Not read.
  std::string _serverStr;
  std::string _subjectId = "1";
  std::string _orderId = "0";
  int _payMoney = 0;
  std::string _curSeverTime;
  std::string _iosProductId;
  std::shared_ptr<JsonAnswer> _prePayJsonData;
  engine::MaybeText IOSVoucher = "";
  int _isSendBox = 1;
  std::string _curRoleData;
  std::vector<std::shared_ptr<engine::WebRequest>> _pendingRequests;
};
