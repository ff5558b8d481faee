/*
 * Carries a component through its life by comparing its flags with what has already run. Refresh
 * calls the hooks that are due and puts a newly running component on the world's starting list;
 * Start moves it from there to the three update lists. The memberships and routines live in a
 * Hooks object that is made on first use and freed by ReleaseIdleHooks. Retire is the end: it
 * disables, stops the routines and calls OnDestroy.
 */
#include "engine/world/component.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/world/routine_runner.h"
#include "engine/world/world.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return node_->transform(); }

const std::string& Component::name() const { return node_->name; }

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag changes; the Refresh that creates the component reads it then.
  if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired_ || !node_->activeInHierarchy()) {
    LogError("A routine cannot start on the inactive node '" + name() + "'");
    return nullptr;
  }
  std::vector<RoutineHandle>& routines = hooks().routines;
  // Only when the list is full, so that starting many costs a constant each.
  if (routines.size() == routines.capacity()) {
    std::erase_if(routines, std::mem_fn(&RunningRoutine::isDone));
    // Twice the survivors: a full list of 8 with 3 done keeps 5 and gets room for 10, so the next
    // sweep is at least 5 starts away.
    routines.reserve(2 * routines.size());
  }
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  // Listed before it starts, so that a StopAllRoutines called during its first stretch finds it
  // too.
  routines.push_back(running);
  State<RoutineRunner>().Start(running);
  return running;
}

void Component::StopAllRoutines() {
  if (!hooks_) return;
  // The list is taken out first, so that a routine started or stopped meanwhile cannot change the
  // one being walked.
  for (const RoutineHandle& routine : std::exchange(hooks_->routines, {})) routine->Stop();
}

void Component::OnFixedUpdate() {
  if (hooks_) hooks_->fixedUpdating.Leave();
  ReleaseIdleHooks();
}

void Component::OnUpdate() {
  if (hooks_) hooks_->updating.Leave();
  ReleaseIdleHooks();
}

void Component::OnLateUpdate() {
  if (hooks_) hooks_->lateUpdating.Leave();
  ReleaseIdleHooks();
}

Component::Hooks& Component::hooks() {
  if (!hooks_) hooks_ = std::make_unique<Hooks>();
  return *hooks_;
}

void Component::ReleaseIdleHooks() {
  if (!hooks_ || !hooks_->routines.empty()) return;
  for (const Membership* membership :
       {&hooks_->starting, &hooks_->fixedUpdating, &hooks_->updating, &hooks_->lateUpdating}) {
    if (membership->joined()) return;
  }
  hooks_.reset();
}

void Component::Refresh() {
  std::exception_ptr refusal;
  if (!node_->activeInHierarchy()) {
    StopAllRoutines();
  } else if (!retired_ && !std::exchange(created_, true)) {
    try {
      // created_ is already true, so a Refresh from within this hook does not run OnCreate again.
      OnCreate();
    } catch (const RefusedError& error) {
      // Another component's refusal that came up through this hook is only this hook's error.
      if (error.refused == this) {
        // Held back until the end, so that the enabling below still takes place.
        refusal = std::current_exception();
      } else {
        LogException(error);
      }
    } catch (const std::exception& error) {
      LogException(error);
    }
  }

  // Read only now: OnCreate may have changed any of these.
  const bool shouldRun = enabled_ && !retired_ && node_->activeInHierarchy();
  // running_ changes before the hook is called, so a nested Refresh compares against the new
  // state.
  if (std::exchange(running_, shouldRun) != shouldRun) {
    if (shouldRun) {
      // A component that was started before goes straight back to its updates; OnStart does not
      // run twice.
      started_ ? JoinUpdates() : hooks().starting.Join(World::Current().starting_, *this);
      Guarded([this] { OnEnable(); });
    } else {
      LeaveUpdates();
      Guarded([this] { OnDisable(); });
    }
  }
  if (refusal) std::rethrow_exception(refusal);
}

void Component::RefreshAll(const std::vector<Ref<Component>>& components) {
  std::exception_ptr refusal;
  for (const Ref<Component>& component : components) {
    try {
      if (component) component->Refresh();
    } catch (const RefusedError&) {
      if (!refusal) refusal = std::current_exception();
    }
  }
  if (refusal) std::rethrow_exception(refusal);
}

void Component::Start() {
  started_ = true;
  hooks().starting.Leave();
  // Joined before OnStart, so that a component that disables itself there is taken off these lists
  // again.
  JoinUpdates();
  OnStart();
}

void Component::JoinUpdates() {
  World& world = World::Current();
  Hooks& joined = hooks();
  joined.fixedUpdating.Join(world.fixedUpdating_, *this);
  joined.updating.Join(world.updating_, *this);
  joined.lateUpdating.Join(world.lateUpdating_, *this);
}

void Component::LeaveUpdates() {
  if (!hooks_) return;
  for (Membership* membership : {&hooks_->starting, &hooks_->fixedUpdating, &hooks_->updating, &hooks_->lateUpdating}) {
    membership->Leave();
  }
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  // With retired_ set, this can no longer create or enable anything, only disable what is running.
  Refresh();
  StopAllRoutines();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
