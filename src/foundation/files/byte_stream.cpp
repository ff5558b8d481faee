#include "foundation/files/byte_stream.h"

#include "engine/core/errors.h"

namespace GameBase::FileExt {

std::string ByteStream::Read(std::size_t count) {
  if (closed_) throw engine::InvalidOperationError("the stream is closed");
  std::string read = bytes_.substr(position_, count);
  position_ += read.size();
  return read;
}

void ByteStream::Close() {
  closed_ = true;
  bytes_ = std::string();
  position_ = 0;
}

}  // namespace GameBase::FileExt
