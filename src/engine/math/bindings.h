#pragma once

namespace engine {

class Types;

void RegisterMathTypes(Types& types);

}  // namespace engine
