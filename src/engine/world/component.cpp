#include "engine/world/component.h"

#include "engine/core/log.h"
#include "engine/world/routine_runner.h"
#include "engine/world/world.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return node_->transform(); }

const std::string& Component::name() const { return node_->name; }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired_ || !node_->activeInHierarchy()) {
    LogError("A routine cannot start on the inactive node '" + name() + "'");
    return nullptr;
  }
  std::erase_if(routines_, std::mem_fn(&RunningRoutine::isDone));
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  routines_.push_back(running);
  State<RoutineRunner>().Start(running);
  return running;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine->Stop();
}

void Component::OnFixedUpdate() { fixedUpdating_.Leave(); }

void Component::OnUpdate() { updating_.Leave(); }

void Component::OnLateUpdate() { lateUpdating_.Leave(); }

void Component::Refresh() {
  if (!node_->activeInHierarchy()) {
    StopAllRoutines();
  } else if (!retired_ && !std::exchange(created_, true)) {
    Guarded([this] { OnCreate(); });
  }

  // Read only now: OnCreate may have changed any of these.
  const bool shouldRun = enabled_ && !retired_ && node_->activeInHierarchy();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) {
    started_ ? JoinUpdates() : starting_.Join(World::Current().starting_, *this);
    Guarded([this] { OnEnable(); });
  } else {
    for (Membership* membership : {&starting_, &fixedUpdating_, &updating_, &lateUpdating_}) membership->Leave();
    Guarded([this] { OnDisable(); });
  }
}

void Component::Start() {
  started_ = true;
  starting_.Leave();
  JoinUpdates();
  OnStart();
}

void Component::JoinUpdates() {
  World& world = World::Current();
  fixedUpdating_.Join(world.fixedUpdating_, *this);
  updating_.Join(world.updating_, *this);
  lateUpdating_.Join(world.lateUpdating_, *this);
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  Refresh();
  StopAllRoutines();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
