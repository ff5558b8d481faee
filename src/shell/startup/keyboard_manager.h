#pragma once

#include "foundation/singleton/singleton_component.h"

namespace Core::Keyboard {

/// Hands the back key, which arrives as Escape, to the platform.
class KeyboardManager : public Utils::Singleton::SingletonComponent<KeyboardManager> {
  void OnUpdate() override;
};

}  // namespace Core::Keyboard
