#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace Core::CharacterX {

using engine::Color;
using engine::MaybeText;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

/// A character's controllers and slots live in `std::shared_ptr`s and point back at their owners weakly, so scripts
/// may keep one and call it after it has been disposed.
class IDispose {
 public:
  /// Lets go of all that it holds.
  virtual void Dispose() = 0;

 protected:
  ~IDispose() = default;
};

/// What the forwards are made of: `ctrl`, or else a blank one that lasts for this call. A blank controller has
/// nothing to act on, so its operations do nothing and its answers are the neutral ones.
template <class Ctrl>
std::shared_ptr<Ctrl> OrBlank(const std::shared_ptr<Ctrl>& ctrl) {
  return ctrl ? ctrl : std::make_shared<Ctrl>();
}

/// `ctrl`, which is made from `arguments` when it is first needed.
template <class Ctrl, class... Arguments>
std::shared_ptr<Ctrl> Obtain(std::shared_ptr<Ctrl>& ctrl, Arguments&&... arguments) {
  if (!ctrl) ctrl = std::make_shared<Ctrl>(std::forward<Arguments>(arguments)...);
  return ctrl;
}

/// Disposes, in order, those that exist.
template <class... Ctrl>
void DisposeAll(const std::shared_ptr<Ctrl>&... ctrls) {
  ((ctrls ? ctrls->Dispose() : void()), ...);
}

}  // namespace Core::CharacterX
