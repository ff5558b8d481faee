#pragma once

#include <string>

#include "kit/model.h"

namespace generate {

/// The model as a binary glTF file. This is the one place that converts from the engine's frame to glTF's.
/// Whatever one clip moves, every clip keys, so that no state leaves a pose behind for the next.
std::string EncodeGlb(const Model& model);

}  // namespace generate
