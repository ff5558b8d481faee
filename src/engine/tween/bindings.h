#pragma once

namespace engine {

class Types;

void RegisterTweenTypes(Types& types);

}  // namespace engine
