#pragma once

#include <string>

#include "engine/core/text.h"

/// The bodies that the pay server takes, exact to the order of their keys. A role is the scripts' comma-separated list
/// about the player; one with too few pieces throws a RangeError.
namespace PayRequests {

struct Order {
  int price = 0;  ///< In whole units of the currency; it is sent in hundredths.
  std::string subjectId;
  std::string gameFlowId;
  std::string serverHttp;
};

/// What both kinds of confirmation say.
struct Payment {
  std::string role;
  std::string serverSign;
  std::string serverTime;
  std::string orderId;
  bool paySign = true;
};

struct Feedback {
  engine::MaybeText platform, service, uid, uuid, name, headImage, title, description;
  std::string pictureBase64;
};

std::string AndroidPrepay(const std::string& role, const Order& order, bool withWeChatIds);
std::string AppStorePrepay(const std::string& role, const Order& order, const std::string& productId, bool sandbox);

std::string AndroidConfirmation(const Payment& payment, int payType, const engine::MaybeText& resultText, int result);
std::string AppStoreConfirmation(const Payment& payment, int price, const engine::MaybeText& receipt);

std::string Binding(const std::string& uid, const engine::MaybeText& unionId, const engine::MaybeText& nickname,
                    const engine::MaybeText& headImage);
std::string FeedbackBody(const Feedback& feedback);

/// Piece `index` of a comma-separated list, or a RangeError.
std::string Piece(const std::string& list, int index);
std::string ServerSign(const std::string& role);

}  // namespace PayRequests
