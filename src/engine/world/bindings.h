#pragma once

namespace engine {

class Types;

void RegisterWorldTypes(Types& types);

}  // namespace engine
