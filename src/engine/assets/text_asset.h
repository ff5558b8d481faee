#pragma once

#include <string>

#include "engine/core/resource.h"
#include "engine/core/text.h"

namespace engine {

/// A .lua, .txt, .json or .bytes file, as it is.
class TextAsset : public Resource {
 public:
  std::string bytes;

  std::string text() const { return std::string(WithoutByteOrderMark(bytes)); }
};

}  // namespace engine
