#pragma once

namespace engine {

class Types;

void RegisterDeviceTypes(Types& types);

}  // namespace engine
