#include "shell/timers/global_timer.h"

#include <algorithm>

#include "engine/world/clock.h"

void GlobalTimer::Actions::Add(Entry entry) {
  const auto listed = std::ranges::find(entries, entry.action, &Entry::action);
  if (listed == entries.end()) {
    entries.push_back(std::move(entry));
  } else {
    // The equal one may be left over from a dead object at the same address.
    std::swap(*listed, entry);
  }
}

void GlobalTimer::Actions::Remove(const UPDATE& action) {
  const auto listed = std::ranges::find(entries, action, &Entry::action);
  if (listed != entries.end()) entries.erase(listed);
}

void GlobalTimer::Actions::Run() {
  const float deltaTime = engine::Time().deltaTime();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry running = entries[i];
    running.action(deltaTime);
  }
}
