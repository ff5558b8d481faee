/*
 * Holds the started routines and resumes those that are due in two phases of the world's frame,
 * one of them for EndOfFrame waits only.
 */
#include "engine/world/routine_runner.h"

#include "engine/world/world.h"

namespace engine {

RoutineRunner::RoutineRunner() {
  World::Current().Schedule(Phase::Routines, [this] { ResumeDue(false); });
  World::Current().Schedule(Phase::EndOfFrame, [this] { ResumeDue(true); });
}

RoutineRunner::~RoutineRunner() {
  for (const RoutineHandle& routine : routines_) routine->Stop();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  Start(running);
  return running;
}

void RoutineRunner::Start(const RoutineHandle& routine) {
  routines_.push_back(routine);
  routine->Resume();
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
  // Routines started during this pass have already run in Start, so the count is taken beforehand.
  // An index stays valid when push_back reallocates the list.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->IsDue(endOfFrame)) routines_[i]->Resume();
  }
  std::erase_if(routines_, std::mem_fn(&RunningRoutine::isDone));
}

}  // namespace engine
