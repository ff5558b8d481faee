#pragma once

#include <string>

#include "foundation/singleton/singleton_component.h"

/// Reports the clock and the battery to the scripts, for whoever starts its two routines. Nothing in the host does.
class PhoneInfo : public GameBase::SingletonExt::SingletonComponent<PhoneInfo> {
 public:
  std::string m_time;   ///< "HH:mm".
  float m_battery = 0;  ///< From 0 to 1; -1 when it cannot be read.

  /// On each whole minute.
  engine::Routine ReportTime();
  /// At once, and then every five minutes.
  engine::Routine ReportBattery();
};

/// A WeChat login.
struct WXUserInfo {
  std::string access_token;
  int expires_in = 0;
  std::string refresh_token;
  std::string openid;
  std::string scope;
};
