/*
 * Keeps lists of frame actions that can change while they are being run. `slots` holds the entries
 * in call order and `places` leads from an action's identity to its slot. A removal leaves a hole
 * and moves on any pass that is already beyond it. Holes are closed only while no pass runs,
 * because a pass remembers its position as an index into `slots`.
 */
#include "shell/timers/global_timer.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/world/clock.h"

using engine::IdentityIndex;

std::size_t GlobalTimer::Actions::Find(const engine::CallbackIdentity& identity, std::uint32_t hash) const {
  return places.Find(hash, [&](std::uint32_t place) { return slots[place]->action.identity() == identity; });
}

void GlobalTimer::Actions::Add(Entry entry) {
  const engine::CallbackIdentity identity = entry.action.identity();
  const std::uint32_t hash = IdentityIndex::HashOf(identity);
  // An equal action keeps its turn in the order, but takes over the new function and owner.
  if (const std::size_t listed = Find(identity, hash); listed != IdentityIndex::kMissing) {
    // The equal one may be left over from a dead object at the same address.
    std::swap(*slots[places[listed].last], entry);
    return;
  }
  const auto place = static_cast<std::uint32_t>(slots.size());
  places.Insert(hash, {place, place});
  slots.emplace_back(std::move(entry));
  for (Pass* pass : passes) {
    // A pass that still owes a skip takes it on the new entry: with `next` 3 and `owed` 1, growing
    // from 3 to 4 slots gives `next` 4 and `owed` 0, and the new action waits for the next frame.
    if (pass->owed > 0 && pass->next == slots.size() - 1) {
      --pass->owed;
      pass->next = slots.size();
    }
  }
}

void GlobalTimer::Actions::Remove(const UPDATE& action) {
  const engine::CallbackIdentity identity = action.identity();
  const std::size_t listed = Find(identity, IdentityIndex::HashOf(identity));
  if (listed == IdentityIndex::kMissing) return;
  const std::size_t removed = places[listed].last;
  // Erased before the slot is emptied, so that no identity ever leads to a hole, which Find would
  // dereference.
  places.Erase(listed);
  slots[removed].reset();
  CloseUpBehind(removed);
  CloseHolesIfIdle();
}

void GlobalTimer::Actions::CloseUpBehind(std::size_t removed) {
  for (Pass* pass : passes) {
    // Run steps over a hole ahead by itself. With A, B, C, D listed and B removing itself, `next`
    // is 2, so C is passed over and D is called next.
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
  // With 10 actions listed, nothing moves until there are 28 slots, which spreads the cost of
  // closing up over many removals.
  if (!passes.empty() || slots.size() < 2 * places.size() + 8) return;
  // Each listed action moves back over the holes before it.
  std::vector<std::uint32_t> moved(slots.size());
  std::uint32_t kept = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    moved[i] = kept;
    if (!slots[i]) continue;
    if (kept != i) slots[kept] = std::move(slots[i]);
    ++kept;
  }
  slots.resize(kept);
  places.Renumber([&moved](std::uint32_t place) { return moved[place]; });
}

void GlobalTimer::Actions::Run() {
  const float deltaTime = engine::Time().deltaTime();
  Pass pass;
  passes.push_back(&pass);
  // Also runs when an action throws, so that `passes` never keeps a pointer to a finished pass.
  const engine::ScopeExit done([this] {
    passes.pop_back();
    CloseHolesIfIdle();
  });
  while (pass.next < slots.size()) {
    const std::optional<Entry>& slot = slots[pass.next++];
    if (!slot) continue;
    // The action may be removed while it runs, which its callback allows; its owner stays alive until it returns.
    const Owner owner = slot->owner;
    // `slot` must not be used after this call, since an action that adds another may reallocate
    // `slots`.
    slot->action(deltaTime);
  }
}
