#pragma once

namespace engine {
class Types;
}

void RegisterShellTypes(engine::Types& types);
