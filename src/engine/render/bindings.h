#pragma once

namespace engine {

class Types;

void RegisterRenderTypes(Types& types);

}  // namespace engine
