/*
 * Declares the registration of the start-up types; a forward declaration of engine::Types is
 * enough for a reference.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterStartupTypes(engine::Types& types);
