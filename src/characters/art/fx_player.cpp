/*
 * Counts updates, not seconds: with a duration of 3 the third update deactivates the node without
 * moving it.
 */
#include "characters/art/fx_player.h"

void FXPlayer::OnUpdate() {
  tick += 1;
  if (duration > 0 && duration <= tick) return node().SetActive(false);
  if (!target) return;
  const engine::Vector3 own = transform().localPosition();
  const engine::Vector3 wanted = target->localPosition();
  transform().SetLocalPosition({lockX ? own.x : wanted.x, lockY ? own.y : wanted.y, lockZ ? own.z : wanted.z});
}
