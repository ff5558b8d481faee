#include <fstream>
#include <sstream>

#include "engine/core/files.h"
#include "engine/render/texture_2d.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace testing_support {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string WalkScript() {
  std::ifstream file(SourcePath("tests/e2e/scripts/character_walk.lua"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The whole way through the player: a dressed angler with a hat walks round the crate onto the mat and cheers under
/// his sparkle, and the last frame shows him there.
TEST(CharacterWalk, TheAnglerWalksRoundTheCrateOntoTheMatAndIsSeenThere) {
  const TemporaryFolder folder;
  const std::string picture = folder / "last.png";
  const Outcome outcome = RunScript(WalkScript(), {"--screenshot=" + picture});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "round the crate\nwalking\n1\tTriggerEnter\narrived at 3.0, 0.0\nWin\n");
  EXPECT_THAT(outcome.err, Not(HasSubstr("[error]")));

  const auto shot = engine::Texture2D::Decode(engine::ReadFile(picture));
  ASSERT_EQ(shot->width(), 1334);
  // Rows count from the bottom. High on the left is the sky; in the middle, where the yard's view would show sky
  // behind him, is his vest.
  const engine::Color sky = shot->GetPixel(100, 650);
  const engine::Color vest = shot->GetPixel(775, 440);
  EXPECT_GT(sky.b, sky.r + 0.15f);
  EXPECT_GT(vest.r, vest.b + 0.2f);
}

}  // namespace
}  // namespace testing_support
