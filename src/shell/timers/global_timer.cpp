#include "shell/timers/global_timer.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/world/clock.h"

void GlobalTimer::Actions::Add(Entry entry) {
  if (!places.Add(entry.action.identity(), slots.size())) {
    // The equal one may be left over from a dead object at the same address.
    std::swap(*slots[*places.Find(entry.action.identity())], entry);
    return;
  }
  slots.emplace_back(std::move(entry));
  for (Pass* pass : passes) {
    if (pass->owed > 0 && pass->next == slots.size() - 1) {
      --pass->owed;
      pass->next = slots.size();
    }
  }
}

void GlobalTimer::Actions::Remove(const UPDATE& action) {
  const std::optional<std::size_t> place = places.Find(action.identity());
  if (!place) return;
  const std::size_t removed = *place;
  places.Remove(action.identity());
  slots[removed].reset();
  CloseUpBehind(removed);
  CloseHolesIfIdle();
}

void GlobalTimer::Actions::CloseUpBehind(std::size_t removed) {
  for (Pass* pass : passes) {
    if (removed >= pass->next) continue;
    ++pass->owed;
    PassOver(*pass);
  }
}

void GlobalTimer::Actions::PassOver(Pass& pass) const {
  while (pass.owed > 0 && pass.next < slots.size()) {
    if (slots[pass.next++]) --pass.owed;
  }
}

void GlobalTimer::Actions::CloseHolesIfIdle() {
  if (!passes.empty() || slots.size() < 2 * places.size() + 8) return;
  std::erase_if(slots, [](const std::optional<Entry>& slot) { return !slot; });
  places.Clear(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) places.Add(slots[i]->action.identity(), i);
}

void GlobalTimer::Actions::Run() {
  const float deltaTime = engine::Time().deltaTime();
  Pass pass;
  passes.push_back(&pass);
  const engine::ScopeExit done([this] {
    passes.pop_back();
    CloseHolesIfIdle();
  });
  while (pass.next < slots.size()) {
    const std::optional<Entry>& slot = slots[pass.next++];
    if (!slot) continue;
    // The action may be removed while it runs, which its callback allows; its owner stays alive until it returns.
    const Owner owner = slot->owner;
    slot->action(deltaTime);
  }
}
