#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using namespace testing_support;

/// Where the sample's aquarium script says a fish is: its screen point and the frame.
struct Sighting {
  int x = 0, y = 0, frame = 0;
};

Sighting Sighted(const std::string& out, const std::string& fish) {
  std::smatch found;
  const std::regex line(fish + " at (-?\\d+) (-?\\d+) in frame (\\d+)");
  if (!std::regex_search(out, found, line)) return {};
  return {std::stoi(found[1]), std::stoi(found[2]), std::stoi(found[3])};
}

TEST(Aquarium, SampleOpensEveryViewFeedsAFishAndLeadsAnotherWithTheFinger) {
  // Each run finds the next fish to touch; the same seed and the same touches put it there again in the next run.
  const TemporaryFolder folder;
  const auto runWith = [&folder](const std::string& touches, const std::string& watch = "") {
    return RunScript("require 'aquarium'\n" + watch,
                     {"--no-render", "--input=" + folder.Write("touches.txt", touches)});
  };
  const Outcome untouched = runWith("");
  ASSERT_EQ(untouched.status, 0) << untouched.err;
  const Sighting tapped = Sighted(untouched.out, "fish 1");
  ASSERT_GT(tapped.frame, 0) << untouched.out;
  const std::string tap = fmt::format("{} tap {} {}\n", tapped.frame + 1, tapped.x, tapped.y);

  const Sighting led = Sighted(runWith(tap).out, "fish 4");
  ASSERT_GT(led.frame, 0);
  // Fish 4 is led 250 pixels right and 60 up over two seconds, and the finger stays there until it is measured.
  std::string touches = tap;
  for (int step = 0; step <= 60; ++step) {
    touches += fmt::format("{} touch {} {}\n", led.frame + 1 + step, led.x + 250 * step / 60, led.y + 60 * step / 60);
  }
  touches += fmt::format("{} lift\n", led.frame + 95);
  // How fast fish 1 swims in the frames around the tap, which should make it dart off.
  const std::string watch = fmt::format(R"(
    local tank, last = Tankora.TankoraManager.Instance
    local function watch()
      local frame, now = Engine.Time.frameCount, tank:GetFishPosition(1)
      if last and frame >= {0} - 5 and frame <= {0} + 5 then
        print(("fish 1 swims %.2f in frame %d"):format(Engine.Vector3.Distance(now, last) / Engine.Time.deltaTime, frame))
      end
      last = now
      ScriptTimer.New():BeginTimerDelay(0.001, watch)
    end
    watch())",
                                        tapped.frame + 1);
  const Outcome run = runWith(touches, watch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("tank: 9 fish"));
  EXPECT_THAT(run.out, HasSubstr("tapped fish 1"));
  float before = 0, after = 0;
  const std::regex swims("fish 1 swims ([0-9.]+) in frame (\\d+)");
  for (auto line = std::sregex_iterator(run.out.begin(), run.out.end(), swims); line != std::sregex_iterator();
       ++line) {
    float& fastest = std::stoi((*line)[2]) < tapped.frame + 1 ? before : after;
    fastest = std::max(fastest, std::stof((*line)[1]));
  }
  EXPECT_GT(before, 0) << run.out;
  EXPECT_GT(after, 3 * before);  // the tapped fish darts off
  EXPECT_THAT(run.out, HasSubstr("effect on fish 3"));
  EXPECT_THAT(run.out, HasSubstr("fish 1 ate its feed"));
  std::smatch distance;
  ASSERT_TRUE(std::regex_search(run.out, distance, std::regex("fish 4 is ([0-9.]+) from the finger"))) << run.out;
  EXPECT_LT(std::stof(distance[1]), 2);  // within the reach of a held finger
  EXPECT_THAT(run.out, HasSubstr("window: 6 fish, 2 in shadow"));
  EXPECT_THAT(run.out, HasSubstr("basket: 4 fish, 1.1 wide"));
  EXPECT_THAT(run.out, HasSubstr("school: 12 fish"));
  EXPECT_THAT(run.out, HasSubstr("all views closed"));
}

}  // namespace
