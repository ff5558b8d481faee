/*
 * Registers the shell's script types by passing one engine::Types to each sub-folder's function in
 * turn.
 */
#include "shell/bindings.h"

void RegisterShellTypes(engine::Types& types) {
  shell::RegisterEventTypes(types);
  shell::RegisterAssetTypes(types);
  shell::RegisterSettingTypes(types);
  shell::RegisterTimerTypes(types);
  shell::RegisterUpdateTypes(types);
  shell::RegisterNetTypes(types);
  shell::RegisterWebTypes(types);
}
