/*
 * Declares the entry point that puts the character types on the engine's type register, and the
 * functions for each area that it is built from.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterCharacterTypes(engine::Types& types);

// Its parts.
namespace Core::Audio {
void RegisterAudioTypes(engine::Types& types);
}
namespace Core::EffectX {
void RegisterEffectTypes(engine::Types& types);
}
namespace Core::CharacterX {
void RegisterAvatarTypes(engine::Types& types);
}
namespace Core::Entities {
void RegisterEntityTypes(engine::Types& types);
}
void RegisterArtTypes(engine::Types& types);
