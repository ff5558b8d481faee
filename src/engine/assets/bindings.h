#pragma once

namespace engine {

class Types;

void RegisterAssetTypes(Types& types);

}  // namespace engine
