#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/world/template.h"
#include "foundation/singleton/singleton_component.h"

namespace Core::EffectX {

class EffectManager : public Utils::Singleton::SingletonComponent<EffectManager> {
 public:
  /// Hands over the template itself, or nothing; before it returns, unless the effect is already in the queue of loads.
  /// A name that no asset has is logged after `OnLoad` has had nothing.
  void LoadEffect(const std::string& name, const engine::Callback<void(std::shared_ptr<engine::Template>)>& OnLoad);
};

}  // namespace Core::EffectX
