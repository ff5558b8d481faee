#pragma once

namespace engine {
class Types;
}

void RegisterPlatformTypes(engine::Types& types);
/// One step of that.
void RegisterBridgeTypes(engine::Types& types);
