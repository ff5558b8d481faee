#pragma once

#include <cstddef>
#include <string>

#include "engine/core/object.h"

namespace GameBase::FileExt {

/// Bytes that are read from the front. Reading a closed stream throws an InvalidOperationError.
class ByteStream : public engine::Object {
 public:
  explicit ByteStream(std::string bytes) : bytes_(std::move(bytes)) {}

  std::size_t length() const { return bytes_.size(); }
  std::size_t position() const { return position_; }

  /// The next `count` bytes, or as many as are left.
  std::string Read(std::size_t count);
  void Close();

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  bool closed_ = false;
};

}  // namespace GameBase::FileExt
