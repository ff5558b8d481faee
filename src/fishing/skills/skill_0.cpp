/*
 * Forwards the skill's calls to its bullet, if it has one, and reports the bullet's hit to the
 * scripts.
 */
#include "fishing/skills/skill_0.h"

#include "shell/events/host_dispatcher.h"
#include "shell/events/host_event.h"

namespace Fishing {

void Skill_0::Dispose() {
  if (Bullet) Bullet->Dispose();
}

void Skill_0::Fire() {
  if (Bullet) Bullet->Fire();
}

void Skill_0::Stop() {
  if (Bullet) Bullet->Stop();
}

void Skill_0::Hit() { GameEvent::HostDispatcher::DispatchToLua(HostEvent::C2L_FISHING_SKILL_HIT, Skill_Index); }

}  // namespace Fishing
