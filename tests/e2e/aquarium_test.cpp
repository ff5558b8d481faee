#include <fmt/core.h>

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
  const auto runWith = [&folder](const std::string& touches) {
    return RunScript("require 'aquarium'", {"--no-render", "--input=" + folder.Write("touches.txt", touches)});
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
  const Outcome run = runWith(touches);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("tank: 9 fish"));
  EXPECT_THAT(run.out, HasSubstr("tapped fish 1"));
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
