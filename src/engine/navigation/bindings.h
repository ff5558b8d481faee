/*
 * Declares the call that registers the navigation types with a Types.
 */
#pragma once

namespace engine {

class Types;

void RegisterNavigationTypes(Types& types);

}  // namespace engine
