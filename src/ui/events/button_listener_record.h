#pragma once

#include <map>

#include "engine/core/callback.h"
#include "engine/world/component.h"

namespace Core::Events {

/// Which script functions are already attached to its button's click, and the callback attached for each.
class ButtonListenerRecord : public engine::Component {
 public:
  using ClickCallback = engine::Callback<void()>;
  /// A script function, as a key.
  using LuaFunc = engine::Callback<void(engine::Node&)>;

  /// False, adding nothing, when the function is already there.
  bool AddFuncRecord(const LuaFunc& function, ClickCallback callback);
  void RemoveFuncRecord(const LuaFunc& function);
  /// The callback attached for the function, or none.
  ClickCallback Find(const LuaFunc& function) const;

 private:
  void OnDestroy() override { records_.clear(); }

  std::map<engine::CallbackIdentity, ClickCallback> records_;
};

}  // namespace Core::Events
