/*
 * Moves a position through a clip and finds the events that a step passes. Advance keeps the
 * position before and after the step, Crossed compares a mark with both, and CollectCalls picks
 * events through it. MakeCalls then runs what was gathered, apart from the walk over the events.
 */
#include "engine/animation/playhead.h"

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/world/node.h"

namespace engine {
namespace {

constexpr double kInstant = 1e-9;

}  // namespace

Playhead::Playhead(double passes, bool loop)
    : passes_(std::isfinite(passes) ? passes : 0), before_(passes_), loop_(loop) {}

float Playhead::phase() const {
  return static_cast<float>(loop_ ? passes_ - std::floor(passes_) : Clamp(passes_, 0, 1));
}

void Playhead::Advance(double passes) {
  // The first step starts a hair early, so that a mark exactly at the starting position counts as
  // crossed.
  before_ = std::exchange(started_, true) ? passes_ : passes_ - kInstant;
  if (std::isfinite(passes)) passes_ += passes;
}

bool Playhead::Crossed(double mark) const {
  if (passes_ < mark) return false;
  // With mark 0.25, looping from 1.2 to 1.3 lifts floor(0.95) = 0 to floor(1.05) = 1, so the mark
  // is crossed.
  return loop_ ? std::floor(before_ - mark) < std::floor(passes_ - mark) : before_ < mark;
}

void Playhead::CollectCalls(std::span<const ClipEvent> events, float length,
                            std::vector<const std::string*>& calls) const {
  for (const ClipEvent& event : events) {
    if (Crossed(length > 0 ? event.time / length : 0)) calls.push_back(&event.call);
  }
}

void MakeCalls(Node& node, std::vector<const std::string*>& calls) {
  if (calls.empty()) return;
  // The pointers lead into the clip's events, which a call may destroy, so the names are copied
  // before the first call.
  std::vector<std::string> names;
  for (const std::string* call : calls) names.push_back(*call);
  calls.clear();

  for (const std::string& name : names) {
    if (!node.alive()) return;
    bool heard = false;
    for (const Ref<Component>& component : node.GetComponents<Component>()) {
      if (!component || !component->typeInfo().FindMethod(name)) continue;
      heard = true;
      Guarded([&] { CallByName(*component, name); });
    }
    if (!heard) LogWarning("no component of \"" + node.name + "\" takes the clip event " + name);
  }
}

}  // namespace engine
