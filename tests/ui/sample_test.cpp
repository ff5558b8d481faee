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
  // Each step lands on a cell's edge: three cells on and one back.
  EXPECT_THAT(outcome.out, HasSubstr("strip content at -324"));
  EXPECT_THAT(outcome.err, testing::Not(HasSubstr("[error]")));
}

// The gallery's first page: the drop-up reports a pick, and the page writes it on the drop-up's closed face.
TEST(GalleryMenusSample, TheDropUpShowsThePickedRod) {
  const Outcome outcome = RunScript(R"(
    function LuaEventDispatch() end
    require("gallery").open({hint = function() end, cycle = function(_, order, open) open(order[1]) end})
    ScriptTimer.New():BeginTimerDelay(4, function()
      print("drop-up shows " .. Engine.Node.Find("DropUp").transform:Find("Label").node:GetComponent("Text").text)
      Engine.Quit(0)
    end))",
                                    {"--no-render", "--input=" + SourcePath("tests/ui/gallery_menus.input")});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("gallery: rod\t1\ndrop-up shows 碳素 Carbon\n"));
  EXPECT_THAT(outcome.err, testing::Not(HasSubstr("[error]")));
}

}  // namespace
