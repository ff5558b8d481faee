/*
 * Plays the sample's fishing script through its bouts, once undrawn and once headless with a
 * screenshot, and compares the printed statuses with a list built here. The script is read from
 * the sample's sources at run time, so a change to its order or wording has to be matched in the
 * expected list.
 */
#include <fstream>
#include <sstream>

#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

std::string BoutsScript() {
  std::ifstream file(SourcePath("content/sample/Lua/lua64.bundle/fishing_bouts.lua"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Every status of three landings and three failures, in the order the script sets them.
std::string ExpectedStatuses() {
  // Indexed by bout: 0 to 2 land the fish, 3 to 5 lose it. Bout 4, for example, gives "Cast 1" and
  // ends in "Failure 1".
  const char* endings[] = {"Success 0\nShow 0\n", "Success 1\nShow 0\n", "Success 2\nShow 0\n",
                           "Failure 0\n",         "Failure 1\n",         "Failure 2\n"};
  std::string lines;
  for (int bout = 0; bout < 6; ++bout) {
    lines += "Idle 0\nCast " + std::to_string(bout % 3) + "\nWatch 0\nHit 0\nFight 0\n" + endings[bout];
  }
  return lines + "Idle 0\nbouts done\n";
}

TEST(FishingBouts, PlayEveryLandingAndFailureCleanly) {
  const TemporaryFolder folder;
  const std::string picture = folder / "last.png";
  const std::pair<const char*, std::vector<std::string>> runs[] = {
      {"without drawing", {"--no-render"}},
      {"headless", {"--screenshot=" + picture}},
  };
  for (const auto& [name, flags] : runs) {
    const Outcome outcome = RunScript(BoutsScript(), flags);
    EXPECT_EQ(outcome.status, 0) << name << "\n" << outcome.err;
    // The statuses are matched as one unbroken string, so a missing, extra or swapped line fails.
    EXPECT_THAT(outcome.out, HasSubstr(ExpectedStatuses())) << name;
    for (const std::string& stream : {outcome.out, outcome.err}) {
      EXPECT_THAT(stream, Not(HasSubstr("[error]"))) << name;
      EXPECT_THAT(stream, Not(HasSubstr("[exception]"))) << name;
    }
  }
  EXPECT_TRUE(std::ifstream(picture).good());
}

}  // namespace
