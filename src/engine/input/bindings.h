#pragma once

namespace engine {

class Types;

void RegisterInputTypes(Types& types);

}  // namespace engine
