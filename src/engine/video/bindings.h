#pragma once

namespace engine {

class Types;

void RegisterVideoTypes(Types& types);

}  // namespace engine
