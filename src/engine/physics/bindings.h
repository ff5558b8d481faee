#pragma once

namespace engine {

class Types;

void RegisterPhysicsTypes(Types& types);

}  // namespace engine
