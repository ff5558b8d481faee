/*
 * Nests `string.gsub` replacements past their limit of 200 and checks that calls left by an error
 * no longer count.
 */
#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

using CallBoundsTest = testing_support::WorldTest;

TEST_F(CallBoundsTest, ReplacementsNestedPastTheBoundAreAnErrorAndErrorsCountTheirCallsOut) {
  // Each defines `deeper(levels)`, which nests that many replacements.
  const char* const nestings[] = {
      "function deeper(n) return n == 0 and '' or (string.gsub('a', '.', function() return deeper(n - 1) end)) end",
      "function deeper(n) return n == 0 and '' or ('a'):gsub('.', function() return deeper(n - 1) end) end",
      R"(function deeper(n)
           if n == 0 then return '' end
           return (string.gsub('a', '.', setmetatable({}, {__index = function() return deeper(n - 1) end})))
         end)",
  };
  for (const char* nesting : nestings) {
    Lua(nesting);
    EXPECT_THAT(LuaError("deeper(100000)"), HasSubstr("string.gsub: more than 200 calls within each other")) << nesting;
    // The first loop fails beyond the limit, the second raises after 150 levels have returned. If
    // either left even one call counted per round, 300 rounds would use up the limit and
    // `deeper(199)` would fail.
    EXPECT_EQ(Lua(R"(
      for i = 1, 300 do pcall(deeper, 1000) end
      for i = 1, 300 do pcall(string.gsub, 'a', '.', function() deeper(150) error('out') end) end
      return deeper(199))"),
              "")
        << nesting;
  }
}

}  // namespace
}  // namespace engine
