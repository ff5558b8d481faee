#pragma once

namespace engine {
class Types;
}

namespace foundation {

void RegisterFoundationTypes(engine::Types& types);

// Its sub-folders' shares.
void RegisterFileTypes(engine::Types& types);
void RegisterUtilityTypes(engine::Types& types);

}  // namespace foundation
