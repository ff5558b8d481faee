#include "ui/events/button_listener_record.h"

namespace Core::Events {

bool ButtonListenerRecord::AddFuncRecord(const LuaFunc& function, ClickCallback callback) {
  return records_.try_emplace(function.identity(), std::move(callback)).second;
}

void ButtonListenerRecord::RemoveFuncRecord(const LuaFunc& function) { records_.erase(function.identity()); }

ButtonListenerRecord::ClickCallback ButtonListenerRecord::Find(const LuaFunc& function) const {
  const auto found = records_.find(function.identity());
  return found == records_.end() ? nullptr : found->second;
}

}  // namespace Core::Events
