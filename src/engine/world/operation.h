#pragma once

#include "engine/core/object.h"

namespace engine {

/// Work that finishes in a later frame, on the main thread. A routine waits for one with `co_await operation`.
class Operation : public Object {
 public:
  virtual bool isDone() const = 0;
  /// From 0 to 1.
  virtual float progress() const { return isDone() ? 1 : 0; }
};

}  // namespace engine
