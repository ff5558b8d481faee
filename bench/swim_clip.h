#pragma once

#include <memory>

#include "engine/animation/animator.h"

namespace bench {

/// A fish's chain of bones: "Bone0" to "Bone9", each under the one before.
inline constexpr int kSwimBones = 10;

/// An animator with one looping state, "Swim", whose clip sways every bone of the chain at 30 keys a second.
std::shared_ptr<engine::AnimatorGraph> SwimGraph();

}  // namespace bench
