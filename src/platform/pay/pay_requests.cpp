/*
 * Builds the JSON bodies for the pay server from the scripts' comma-separated role list and the
 * data of one order. Prepay, confirmation and binding each fill a content object that Envelope
 * wraps with the number of its interface; feedback has a layout of its own. Nothing is sent or
 * remembered here. Keys are added in the order in which they must appear, so moving a statement
 * can change the body.
 */
#include "platform/pay/pay_requests.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/core/parse.h"
#include "engine/device/settings.h"
#include "platform/bridge/json_answer.h"
#include "platform/pay/purchase_ser_post.h"

namespace PayRequests {
namespace {

using engine::Json;
using engine::MaybeText;

enum Interface { kPrepay = 1, kConfirmation = 2, kBinding = 3 };
// Positions in the role list, counted from 0. A prepay reads the server signature at 10, so its
// role needs at least 11 pieces.
enum RolePiece { kUid = 0, kOpenId = 7, kUnionId = 8, kDurTime = 9, kServerSign = 10 };

std::string Setting(std::string_view key) { return engine::State<engine::Settings>().Text(key); }

// Keeps absent and empty apart: absent text becomes JSON null, empty text stays "".
Json OrNull(const MaybeText& text) { return text ? Json(*text) : Json(); }

// Widened before multiplying, since a price of 30,000,000 gives 3,000,000,000, which a 32-bit int
// cannot hold.
std::int64_t Hundredths(int price) { return std::int64_t{price} * 100; }

std::int64_t Uid(const std::string& role) { return engine::Parse<std::int64_t>(Piece(role, kUid)); }

Json WeChatIds(const std::string& role) {
  return {{"wxopenid", Piece(role, kOpenId)}, {"wxunid", Piece(role, kUnionId)}};
}

/// As an HTML form sends it.
Json FormEncoded(const MaybeText& text) {
  if (!text) return {};
  std::string encoded;
  // Works on UTF-8 bytes, not characters: "a b" gives "a+b", and "é" gives "%C3%A9". The bytes are
  // unsigned so that those from 128 up are valid for isalnum's range and print as two digits.
  for (const unsigned char c : *text) {
    const bool plain = (c < 128 && std::isalnum(c)) || std::string_view("-_.*").find(c) != std::string_view::npos;
    encoded += plain ? std::string(1, c) : c == ' ' ? "+" : fmt::format("%{:02X}", c);
  }
  return encoded;
}

// The token stays empty except for a binding, which takes it from the settings.
std::string Envelope(Interface interface, const Json& content, const std::string& token = {}) {
  return CompactJson({{"interName", interface}, {"encSign", 0}, {"token", token}, {"interContent", content}});
}

std::string Prepay(const std::string& role, bool paySign, bool withWeChatIds, const char* device, const Order& order,
                   const MaybeText& appStoreProduct) {
  Json goods{{"comType", 1}, {"payMoney", Hundredths(order.price)}, {"comIndex", order.subjectId}};
  // Has to come between comIndex and gameFlowId, which is why goods is filled in two steps.
  // Android orders leave the key out.
  if (appStoreProduct) goods["comAppley"] = *appStoreProduct;
  goods.update({{"gameFlowId", order.gameFlowId}, {"serverHttp", order.serverHttp}});

  Json content{{"paySign", paySign}, {"uid", Uid(role)}};
  // The same holds here: the WeChat ids, when wanted, stand between uid and serSign.
  if (withWeChatIds) content.update(WeChatIds(role));
  content.update({{"serSign", ServerSign(role)},
                  {"sourceSign", "QD"},
                  {"devSign", device},
                  {"durTime", Piece(role, kDurTime)},
                  {"result_url", Setting("pay.returnUrl")},
                  {"comInfor", goods}});
  return Envelope(kPrepay, content);
}

Json Origin(const Payment& payment) {
  return {{"serSign", payment.serverSign}, {"sourceSign", "QD"}, {"durTime", payment.serverTime}};
}

}  // namespace

// Splits the whole list again on each call. Piece 1 of "3,42,x" is "42".
std::string Piece(const std::string& list, int index) {
  const std::vector<std::string> pieces = engine::Split(list, ",");
  return engine::At(pieces, index);
}

std::string ServerSign(const std::string& role) { return Piece(role, kServerSign); }

std::string AndroidPrepay(const std::string& role, const Order& order, bool withWeChatIds) {
  return Prepay(role, true, withWeChatIds, "2", order, std::nullopt);
}

std::string AppStorePrepay(const std::string& role, const Order& order, const std::string& productId, bool sandbox) {
  return Prepay(role, sandbox, true, "1", order, productId);
}

std::string AndroidConfirmation(const Payment& payment, int payType, const MaybeText& resultText, int result) {
  Json content{{"paySign", payment.paySign}};
  // What the payment type adds goes before uid: Alipay's result text, or null if there is none, or
  // the two WeChat ids. Another type adds neither.
  if (payType == PurchaseSerPost::kAlipay) content["aliReturnResult"] = OrNull(resultText);
  if (payType == PurchaseSerPost::kWeChatPay) content.update(WeChatIds(payment.role));
  content["uid"] = Uid(payment.role);
  content.update(Origin(payment));
  content["result_url"] = "zolpapp";
  content["orderInfor"] = {{"orderId", payment.orderId}, {"orderOption", result}};
  return Envelope(kConfirmation, content);
}

std::string AppStoreConfirmation(const Payment& payment, int price, const MaybeText& receipt) {
  Json content{{"paySign", payment.paySign}, {"uid", Uid(payment.role)}};
  // In this body the WeChat ids follow uid, whereas the Android confirmation has them before it,
  // so the two cannot share these steps.
  content.update(WeChatIds(payment.role));
  content.update(Origin(payment));
  content["identInfor"] = {
      {"orderId", payment.orderId}, {"payMoney", Hundredths(price)}, {"recipient", OrNull(receipt)}};
  return Envelope(kConfirmation, content);
}

std::string Binding(const std::string& uid, const MaybeText& unionId, const MaybeText& nickname,
                    const MaybeText& headImage) {
  // The union id travels as "uuid", and uid as a number. Name and picture address are form-encoded
  // before they go into the JSON, so the receiver has to decode them as well.
  const Json content{{"uuid", OrNull(unionId)},
                     {"uid", engine::Parse<std::int64_t>(uid)},
                     {"wxName", FormEncoded(nickname)},
                     {"wxImg", FormEncoded(headImage)}};
  return Envelope(kBinding, content, Setting("pay.bindingToken"));
}

std::string FeedbackBody(const Feedback& feedback) {
  // Unlike in the other bodies, uid stays text here and may be null. Without a picture, img_base
  // is just the "data:" prefix.
  const Json params{{"uid", OrNull(feedback.uid)},
                    {"wx_uuid", OrNull(feedback.uuid)},
                    {"wx_name", FormEncoded(feedback.name)},
                    {"wx_img", FormEncoded(feedback.headImage)},
                    {"error_title", FormEncoded(feedback.title)},
                    {"error_desc", FormEncoded(feedback.description)},
                    {"img_base", "data:image/png;base64," + feedback.pictureBase64}};
  return CompactJson(
      {{"platform_ident", OrNull(feedback.platform)}, {"service_ident", OrNull(feedback.service)}, {"params", params}});
}

}  // namespace PayRequests
