/*
 * Active masks write themselves into the parts given to Offer; inactive ones leave them untouched.
 */
#include "engine/widgets/graphics/mask.h"

#include "engine/widgets/canvas/canvas_parts.h"

namespace engine {

void RectMask::Offer(CanvasParts& parts) {
  if (IsActive()) parts.clip = &rect();
}

void Mask::Offer(CanvasParts& parts) {
  if (IsActive()) parts.mask = this;
}

}  // namespace engine
