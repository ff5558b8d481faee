#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

/// A byte array that the host and the scripts share and may both change. Bytes that stay in the host are a plain
/// `std::string`. A parameter of type `std::shared_ptr<Bytes>` also accepts a Lua string.
class Bytes : public Object {
 public:
  explicit Bytes(std::string bytes = {}) : data(std::move(bytes)) {}
  static std::shared_ptr<Bytes> Make(std::string bytes) { return std::make_shared<Bytes>(std::move(bytes)); }

  std::string data;
};

}  // namespace engine
