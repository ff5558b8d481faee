// The player's resident memory as it plays the sample's tour with the sample's servers: its peak over one tour, drawn
// and undrawn, and what it holds after 10 and after 200 undrawn tours in one run. A lap is the recorded tour up to its
// last return to the menu; the laps follow each other, and the last one quits from the menu.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "resident.h"
#include "support/build_paths.h"
#include "support/temporary_folder.h"

namespace {

using bench::Resident;
using bench::ResidentOf;
using testing_support::BuildPath;
using testing_support::SourcePath;
using testing_support::TemporaryFolder;

constexpr int kFramesBetweenLaps = 60;
constexpr int kFramesALap = 4000;
/// The recording's first click comes in a frame that an undrawn run may reach before the sign-in is done, since its
/// frames take a fraction of a millisecond and the servers answer in their own time. Undrawn, it waits longer.
constexpr int kUndrawnStart = 3000;
constexpr const char* kEntries[] = {"tour: Lake", "tour: Aquarium", "tour: Widgets", "tour: Settings"};

/// The tour's recording played `laps` times: each lap without the last line, which quits from the menu, the first
/// starting in frame `start` or where the recording starts, and each other `kFramesBetweenLaps` after the one before.
std::string Laps(int laps, std::optional<int> start) {
  std::vector<std::string> lines;
  std::istringstream recording(engine::ReadFile(SourcePath("content/tour/tour.input")));
  for (std::string line; std::getline(recording, line);) lines.push_back(line);
  std::size_t quit = lines.size();
  while (quit > 0 && lines[quit - 1].find("press escape") == std::string::npos) --quit;
  if (quit == 0) throw engine::FormatError("the tour does not quit from the menu");
  std::size_t first = 0;
  while (first < lines.size() && (lines[first].empty() || lines[first][0] == '#')) ++first;

  std::string played;
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t i = 0; i + 1 < quit; ++i) {
      const bool restarts = i == first && (lap > 0 || start);
      const std::string frame = lap == 0 ? std::to_string(start.value_or(0)) : "+" + std::to_string(kFramesBetweenLaps);
      played += (restarts ? frame + lines[i].substr(lines[i].find(' ')) : lines[i]) + '\n';
    }
  }
  return played + lines[quit - 1] + '\n';
}

/// Plays `laps` laps of the tour in one player, started by tightline-serve with `drawing`, and gives the player's
/// resident memory at each lap's end, when it prints that it is back at the menu after the settings. Throws an
/// IoError if the player fails, or if a lap leaves out an entry of the menu.
std::vector<Resident> PlayLaps(int laps, const char* drawing) {
  const TemporaryFolder folder;
  const bool drawn = std::string_view(drawing) != "--no-render";
  const std::string input = folder.Write("laps.input", Laps(laps, drawn ? std::nullopt : std::optional(kUndrawnStart)));
  const std::vector<std::string> command{BuildPath("tightline-serve"),
                                         BuildPath("tightline"),
                                         drawing,
                                         "--fixed-dt=0.0333333",
                                         "--seed=1",
                                         "--frames=" + std::to_string(kUndrawnStart + laps * kFramesALap),
                                         "--data=" + folder / "data",
                                         "--shots=" + folder / "shots",
                                         "--input=" + input};
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) throw engine::IoError("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t serve = 0;
  const int failed = posix_spawn(&serve, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  const std::unique_ptr<FILE, int (*)(FILE*)> lines(fdopen(out[0], "r"), &std::fclose);
  if (failed) throw engine::IoError("cannot start tightline-serve");

  std::vector<Resident> ends;
  pid_t player = 0;
  bool inSettings = false;
  std::size_t entered = 0;  ///< Of kEntries, in this lap.
  bool missed = false;
  char* line = nullptr;
  std::size_t capacity = 0;
  while (getline(&line, &capacity, lines.get()) > 0) {
    // The player is the server's one child, there from before its first line.
    if (!player)
      std::ifstream("/proc/" + std::to_string(serve) + "/task/" + std::to_string(serve) + "/children") >> player;
    const std::string_view text(line);
    if (entered < std::size(kEntries) && text.starts_with(kEntries[entered])) ++entered;
    if (text.starts_with("tour: Settings")) inSettings = true;
    if (!text.starts_with("tour: menu") || !std::exchange(inSettings, false)) continue;
    ends.push_back(ResidentOf(player));
    if (std::exchange(entered, 0) != std::size(kEntries)) missed = true;
  }
  std::free(line);
  int status = 0;
  waitpid(serve, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw engine::IoError("the player failed on the tour");
  if (missed) throw engine::IoError("a lap of the tour left out an entry of the menu");
  return ends;
}

void TourPeakMemory(benchmark::State& state, const char* drawing) {
  double peak = 0;
  for (auto _ : state) {
    std::vector<Resident> ends;
    try {
      ends = PlayLaps(1, drawing);
    } catch (const engine::Error& error) {
      return state.SkipWithError(error.what());
    }
    if (ends.size() != 1) return state.SkipWithError("the tour did not come back to the menu");
    peak = std::max(peak, ends.back().peak);
  }
  state.counters["peak resident MB"] = peak;
}
BENCHMARK_CAPTURE(TourPeakMemory, drawing, "--headless")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(TourPeakMemory, no_render, "--no-render")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

void UndrawnTours(benchmark::State& state) {
  constexpr int kEarly = 10, kLate = 200;
  for (auto _ : state) {
    std::vector<Resident> ends;
    try {
      ends = PlayLaps(kLate, "--no-render");
    } catch (const engine::Error& error) {
      return state.SkipWithError(error.what());
    }
    if (ends.size() != kLate) return state.SkipWithError("a lap of the tour did not come back to the menu");
    state.counters["resident MB after 10"] = ends[kEarly - 1].now;
    state.counters["resident MB after 200"] = ends[kLate - 1].now;
    state.counters["200 against 10"] = ends[kLate - 1].now / ends[kEarly - 1].now;
    state.counters["peak resident MB"] = ends[kLate - 1].peak;
  }
}
BENCHMARK(UndrawnTours)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
