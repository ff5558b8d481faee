#include "platform/bridge/phone_info.h"

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "shell/events/host_dispatcher.h"

namespace {

using engine::DateTime;
using GameEvent::HostDispatcher::DispatchToLua;

float BatteryLevel() try {
  return engine::Parse<float>(engine::ReadFile("/sys/class/power_supply/battery/capacity")) / 100;
} catch (const engine::Error& error) {
  engine::LogInfo(std::string("Failed to read battery power; ") + error.what());
  return -1;
}

}  // namespace

engine::Routine PhoneInfo::ReportTime() {
  m_time = DateTime::Now().Format("HH:mm");
  co_await engine::Seconds(60.f - DateTime::Now().second());
  while (true) {
    m_time = DateTime::Now().Format("HH:mm");
    DispatchToLua(HostEvent::C2L_PHONE_INFO);
    co_await engine::Seconds(60);
  }
}

engine::Routine PhoneInfo::ReportBattery() {
  while (true) {
    m_battery = BatteryLevel();
    DispatchToLua(HostEvent::C2L_PHONE_INFO);
    co_await engine::Seconds(300);
  }
}
