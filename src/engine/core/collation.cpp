/*
 * Compares two UTF-8 strings by ICU's root collation, through one collator that the first call
 * builds and later calls share.
 */
#include "engine/core/collation.h"

#include <unicode/coll.h>

#include <memory>

#include "engine/core/errors.h"

namespace engine {

int Collate(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<const icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getRoot(), status));
  return Require(collator).compareUTF8(a, b, status);
}

}  // namespace engine
