#pragma once

namespace engine {
class Types;
}

/// All of the shell but its start-up folder.
void RegisterShellTypes(engine::Types& types);

// Its sub-folders' shares.
namespace shell {
void RegisterEventTypes(engine::Types& types);
void RegisterAssetTypes(engine::Types& types);
void RegisterSettingTypes(engine::Types& types);
void RegisterTimerTypes(engine::Types& types);
void RegisterUpdateTypes(engine::Types& types);
void RegisterNetTypes(engine::Types& types);
void RegisterWebTypes(engine::Types& types);
}  // namespace shell
