#pragma once

#include <deque>

#include "engine/device/activity.h"

namespace engine {

/// Stands in for the phone. It records the calls and answers them from the setting "activity", where each method
/// lists the messages that follow it:
///
///   {"receiver": "Driver", "answers": {"GetBatteryInfo": {"BatteryInfo": "0.8"}}}
class LocalActivity final : public Activity {
 public:
  struct Record {
    std::string method;
    std::vector<Value> arguments;
  };

  void Call(const std::string& method, std::vector<Value> arguments) override;

  /// The latest calls since this was last asked, oldest first.
  std::deque<Record> TakeCalls() { return std::exchange(calls_, {}); }

 private:
  std::deque<Record> calls_;
};

}  // namespace engine
