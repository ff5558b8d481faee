/*
 * Declares the call that registers the animation types and their loaders.
 */
#pragma once

namespace engine {

class Types;

void RegisterAnimationTypes(Types& types);

}  // namespace engine
