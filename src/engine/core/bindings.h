#pragma once

namespace engine {

class Types;

void RegisterCoreTypes(Types& types);

}  // namespace engine
