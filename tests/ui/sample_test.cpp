#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using namespace testing_support;

// The sample's windows of lists and texts, played by the real player with recorded touches.
TEST(ListsAndTextsSample, FlingsTheListPagesTheStripAndHearsTheLinks) {
  const Outcome outcome = RunScript("function LuaEventDispatch() end require 'lists_and_texts'",
                                    {"--no-render", "--input=" + SourcePath("tests/ui/lists_and_texts.input")});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("rich link shop\npic link [album]\npic link []\n"));
  EXPECT_THAT(outcome.out, HasSubstr("list reached item 23, the first shown is Item_13"));
  EXPECT_THAT(outcome.out, HasSubstr("strip content at -162"));
  EXPECT_THAT(outcome.err, testing::Not(HasSubstr("[error]")));
}

}  // namespace
