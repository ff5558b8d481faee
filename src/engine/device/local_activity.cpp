#include "engine/device/local_activity.h"

#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/device/settings.h"

namespace engine {
namespace {

constexpr std::size_t kMostRecorded = 256;

/// A number is sent as one, null as no argument, and an object as its JSON text.
std::optional<Value> ArgumentOf(const Json& answer) {
  if (answer.is_null()) return std::nullopt;
  if (answer.is_number_integer()) return Value(answer.get<int>());
  return Value(answer.is_string() ? answer.get<std::string>() : answer.dump());
}

}  // namespace

void LocalActivity::Call(const std::string& method, std::vector<Value> arguments) {
  if (calls_.size() == kMostRecorded) calls_.pop_front();
  calls_.push_back({method, std::move(arguments)});

  const Settings& settings = State<Settings>();
  const Json* answers = settings.Find("activity.answers." + method);
  if (!answers) return;
  for (const auto& [message, argument] : answers->items()) {
    SendNativeMessage(settings.Text("activity.receiver"), message, ArgumentOf(argument));
  }
}

}  // namespace engine
