/*
 * Adds up the time spent in named sections and turns it into text. BeginProfile and EndProfile
 * work on a stack of open names, while the times are kept by name, so a section entered several
 * times in a frame gives one sum. EndFrame moves the sums into lastResults, which GetProfileResult
 * reads, so the text shows the last finished frame and not the current one.
 */
#include "scene/profiling/custom_profile.h"

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

namespace CustomProfile {

using namespace engine;

namespace {

using Stopwatch = std::chrono::steady_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::string_view kStackError = "Stack error in profile!";

struct Section {
  Stopwatch::duration elapsed{};
  std::optional<Stopwatch::time_point> runningSince;

  void Stop() {
    // Taking the start time out marks the section as stopped, so a second Stop adds nothing.
    if (runningSince) elapsed += Stopwatch::now() - *std::exchange(runningSince, std::nullopt);
  }
};

struct Timings {
  /// Every section ever seen, with its time in this frame.
  OrderedMap<std::string, Section> sectionHistroy;
  std::vector<std::string> sectioNames;  ///< The open ones, innermost last.
  OrderedMap<std::string, Ticks> lastResults;
};

bool IsOff() { return State<Switches>().disableCustomProfile; }

}  // namespace

void BeginProfile(const std::string& name) {
  if (IsOff()) return;
  Timings& timings = State<Timings>();
  timings.sectioNames.push_back(name);
  Section& section = timings.sectionHistroy[name];
  // A section opened again while it runs keeps its first start, so the overlap is not counted
  // twice.
  if (!section.runningSince) section.runningSince = Stopwatch::now();
}

void EndProfile() {
  if (IsOff()) return;
  Timings& timings = State<Timings>();
  if (timings.sectioNames.empty()) return LogError(kStackError);
  timings.sectionHistroy[timings.sectioNames.back()].Stop();
  timings.sectioNames.pop_back();
}

void EndFrame() {
  if (IsOff()) return;
  Timings& timings = State<Timings>();
  if (!timings.sectioNames.empty()) LogError(kStackError);
  // Names left open are dropped here, so they cannot be taken for the innermost section of the
  // next frame.
  timings.sectioNames.clear();
  for (auto& [name, section] : timings.sectionHistroy) {
    // Stops sections that are still running, and their time up to now goes to this frame.
    section.Stop();
    // Sets the sum back to zero for the next frame. A section that is not entered again stays in
    // the list with 0.
    timings.lastResults[name] = std::chrono::duration_cast<Ticks>(std::exchange(section.elapsed, {}));
  }
}

std::string GetProfileResult() {
  if (IsOff()) return "";
  std::string text = "\n";
  for (const auto& [name, ticks] : State<Timings>().lastResults) {
    // A tick is 100 nanoseconds, so 1230 ticks make 0.123 ms.
    text += Format("[{0}]:{1:f3}ms\n", name, static_cast<double>(ticks.count()) * 0.0001);
  }
  return text;
}

}  // namespace CustomProfile
