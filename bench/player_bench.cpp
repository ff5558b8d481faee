// The player as a user starts it, on the packed sample: the time from launch until an entry script that quits at once
// has run and the player has shut down, and the most memory that it held on the way.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "resident.h"
#include "support/build_paths.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::BuildPath;
using testing_support::TemporaryFolder;

/// Runs the command to its end, with its output thrown away, and gives its peak resident memory in MB. The peak is
/// read from /proc as it runs: what the system reports of a child at its end also counts this process's own memory,
/// which a spawned child shares until its program starts.
double RunToEnd(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return 0;
  double peak = 0;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    peak = std::max(peak, bench::ResidentOf(child).peak);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return peak;
}

void PlayerLaunch(benchmark::State& state, const char* drawing) {
  const TemporaryFolder folder;
  const std::string entry = folder.Write("entry.lua", "require 'events' Engine.Quit(0)");
  double peak = 0;
  for (auto _ : state) {
    const TemporaryFolder data;
    peak = std::max(peak, RunToEnd({BuildPath("tightline"), drawing, "--script=" + entry, "--data=" + data.path()}));
  }
  state.counters["peak resident MB"] = peak;
}
BENCHMARK_CAPTURE(PlayerLaunch, drawing, "--headless")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(PlayerLaunch, no_render, "--no-render")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
