#pragma once

#include <vector>

#include "engine/world/routine.h"

namespace engine {

/// Resumes the started routines, in the order they were started: `State<RoutineRunner>()`.
class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();

  /// Runs `routine` to its first wait. It belongs to no component, so only its handle can stop it.
  RoutineHandle Start(Routine routine);
  /// The same, for a caller that needs the handle before the routine runs.
  void Start(const RoutineHandle& routine);

 private:
  void ResumeDue(bool endOfFrame);

  std::vector<RoutineHandle> routines_;
};

}  // namespace engine
