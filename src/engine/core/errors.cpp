/*
 * Throws on behalf of the header's Require and At templates, which thus need no message formatting
 * themselves.
 */
#include "engine/core/errors.h"

#include <fmt/core.h>

namespace engine {

void ThrowNullReference() { throw NullReferenceError("the object is missing or has been destroyed"); }

void ThrowBadIndex(long long index, std::size_t size) {
  throw RangeError(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace engine
