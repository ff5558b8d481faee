#pragma once

namespace engine {

class Types;

void RegisterAudioTypes(Types& types);

}  // namespace engine
