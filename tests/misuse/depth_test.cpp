// Builds, from a seed, things that scripts may nest as deep as they like, and hands each to the host: patterns,
// sequences, protocol-buffer tables and bytes, replacements that call themselves, chains of nodes, and finalisers that
// raise in every way and from every kind of loop. Each round may succeed or raise a Lua error; what fails the test is a
// crash, a sanitizer's report, an error that the round did not ask for, or a finaliser's error that goes missing.
//
// TIGHTLINE_DEPTH_SEED=N replays one seed.

#include <cstdlib>

#include "engine/core/convert.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Also sets the number of node chains, which is an eighth of this: 15 a seed.
constexpr int kRounds = 120;

// Knot contains itself both as a list item and as a map value, so the fuzz can nest through
// either. The field number of knots matters to knotBytes, which writes its tag by hand: field 1
// with a length prefix is 1 * 8 + 2 = 10, the "\10" there.
constexpr const char* kSchema = R"(syntax = "proto3";
  message Knot { repeated Knot knots = 1; string name = 2; map<string, Knot> named = 3; })";

// A depth is 2 to a random power below 16, so half the draws stay under 256 and the largest reach
// 65535. Each entry of kinds is a builder followed by the error texts it may raise; a text not
// listed ends the run with its round number. A new limit in the host therefore needs its message
// added here. The finalizers entry lists none, since its errors belong in the log and not in the
// round. The chains run outside pcall, so a failed assert in them ends the run too.
constexpr std::string_view kFuzz = R"lua(
return function(seed, rounds)
math.randomseed(seed)
local random = math.random
local ffi = require "ffi"

-- A depth that is mostly small, and now and then far past every bound.
local function depth() return math.floor(2 ^ (random() * 16)) end

local unary = {lpeg.C, lpeg.Ct, lpeg.Cs, lpeg.Cg, function(p) return -p end, function(p) return #p end,
               function(p) return p / 1 end, function(p) return lpeg.P {p * "x"} end, function(p) return lpeg.B(p) end}

local function pattern(levels)
  local p = lpeg.P "a"
  for _ = 1, levels do
    local pick = random(#unary + 3)
    if pick <= #unary then p = unary[pick](p)
    elseif pick == #unary + 1 then p = p * lpeg.P "b"
    elseif pick == #unary + 2 then p = lpeg.P "b" + p
    else p = lpeg.P {"s", s = p + lpeg.V "t", t = lpeg.P "c"} end
  end
  return lpeg.match(p, "abc")
end

local function sequences(levels)
  local chain = {Engine.Sequence.New()}
  for _ = 1, levels do
    local next = Engine.Sequence.New()
    if random(2) == 1 then chain[#chain]:Append(next) else next:Insert(random(), chain[#chain]) end
    chain[#chain + 1] = next
  end
  local outermost = chain[random(2) == 1 and 1 or #chain]
  if random(2) == 1 then outermost:Kill(true) end
end

local function knots(levels)
  local knot = {name = "end"}
  for i = 1, levels do knot = random(2) == 1 and {knots = {knot}} or {named = {["k" .. i] = knot}} end
  local bytes = pb.encode("Knot", knot)
  return pb.decode("Knot", bytes)
end

local function varint(n)
  local out = ""
  repeat
    local low = n % 128
    n = (n - low) / 128
    out = out .. string.char(n > 0 and low + 128 or low)
  until n == 0
  return out
end

local function knotBytes(levels)
  local bytes = ""
  for _ = 1, levels do bytes = "\10" .. varint(#bytes) .. bytes end
  return pb.decode("Knot", bytes)
end

local function replacements(levels)
  local function deeper(n)
    if n == 0 then return "" end
    local again = function() return deeper(n - 1) end
    return (string.gsub("a", ".", random(2) == 1 and again or setmetatable({}, {__index = again})))
  end
  return deeper(levels)
end

-- A chain of nodes, walked by what goes down, up and across a tree.
local function chain(levels)
  local top = Engine.Node.New("top")
  local bottom = top
  for _ = 1, levels do
    local link = Engine.Node.New("link")
    link:SetParent(bottom)
    bottom = link
  end
  bottom:AddComponent("Engine.BoxCollider")
  local walks = {
    function() assert(#top:GetComponentsInChildren("Engine.Transform") == levels + 1) end,
    function() assert(top:GetComponentInChildren("Engine.BoxCollider")) end,
    function() assert(not top:FindChild(("link/"):rep(levels) .. "none")) end,
    function() top:SetActive(false); top:SetActive(true); assert(bottom.activeInHierarchy) end,
    function() top.transform.localScale = Engine.Vector3(2, 2, 2); assert(bottom.transform.lossyScale.x == 2) end,
    function() Engine.DestroyImmediate(Engine.Instantiate(top)) end,
    function() bottom:SetParent(nil); top:SetParent(bottom) end,
    function()
      top:AddComponent("SceneLogicObjectsTag")
      Extend.ResLuaExtend.AddSceneDataEntryToLogicObject(top)
    end,
  }
  walks[random(#walks)]()
  if random(2) == 1 then Engine.Destroy(top) else Engine.DestroyImmediate(top) end
  if Engine.IsAlive(bottom) then Engine.DestroyImmediate(bottom) end
end

local raised = 0
local bombs = {
  function(problem) getmetatable(newproxy(true)).__gc = function() error(problem) end end,
  function(problem) ffi.gc(ffi.new("int[1]"), function() error(problem) end) end,
  function(problem)
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = function() local t = nil; return t.field end
  end,
}
local problems = {"burst", {}, 7, nil, ffi.new("int[1]")}

local function finalizers(count)
  count = count % 200 + 1
  for _ = 1, count do bombs[random(#bombs)](problems[random(#problems)]) end
  raised = raised + count
  local where = random(3)
  local t = {}
  local function churn() for i = 1, 100000 do t[i % 32 + 1] = {i} end end
  if where == 1 then churn() elseif where == 2 then coroutine.wrap(churn)() else jit.off(); churn(); jit.on() end
end

local kinds = {
  {pattern, "at most 10000 parts", "subcapture nesting too deep", "backtrack stack overflow", "loop body", "left recursive",
   "fixed length", "too many rules", "empty", "captures", "too long", "invalid"},
  {sequences, "at most 500 deep"},
  {knots, "nested too deeply"},
  {knotBytes, "not a Knot"},
  {replacements, "calls within each other"},
  {finalizers},
}

local refused = {}
for round = 1, rounds do
  local kind = kinds[random(#kinds)]
  local ok, problem = pcall(kind[1], depth())
  if not ok then
    local known = false
    for i = 2, #kind do known = known or tostring(problem):find(kind[i], 1, true) ~= nil end
    if not known then error(("round %d: %s"):format(round, tostring(problem)), 0) end
    refused[#refused + 1] = problem
  end
end
-- After the others, so that their rounds stay as their seeds drew them.
for _ = 1, rounds / 8 do chain(depth()) end
return {raised = raised, refused = #refused}
end
)lua";

// Prepares the script state with what kFuzz takes for granted: the globals pb and lpeg, and the
// Knot message known to pb.
class DepthTest : public testing_support::WorldTest {
 protected:
  DepthTest() {
    lua().OpenLibrary("pb", &luaopen_pb);
    lua().OpenLibrary("lpeg", &luaopen_bounded_lpeg);
    // The schema must be on disk before protoc runs, and pb must be open before the descriptors
    // are loaded.
    folder.Write("knot.proto", kSchema);
    // The argument after the command text becomes the shell's $0, so the folder's path needs no
    // escaping. The compiled descriptors come back through standard output and reach Lua as a
    // global string.
    lua().SetGlobal(
        "descriptors",
        testing_support::RunProcess({"sh", "-c", "cd \"$0\" && protoc knot.proto -o /dev/stdout", folder.path()}).out);
    Lua("pb.load(descriptors)");
  }

  // As a member it exists before the constructor's body writes to it.
  testing_support::TemporaryFolder folder;
};

TEST_F(DepthTest, WhatScriptsNestIsBuiltOrRefusedAndFinalizersAreLogged) {
  const char* const only = std::getenv("TIGHTLINE_DEPTH_SEED");
  // Without the variable seeds 1 to 3 run; with N both ends are N, so the loop runs once.
  const int first = only ? std::atoi(only) : 1, last = only ? first : 3;
  // Running the chunk only yields the fuzz function. Its count of raised errors is local to a
  // call, so each seed starts from 0, though all seeds share one Lua state.
  const Value fuzz = lua().DoString(kFuzz, "depth");
  for (int seed = first; seed <= last; ++seed) {
    const Value arguments[] = {seed, kRounds};
    Value counts;
    // An error that the fuzz does not recognise arrives here as an exception. The test then stops,
    // as there would be no counts to compare.
    ASSERT_NO_THROW(counts = fuzz.held()->Call(arguments)) << "seed " << seed;
    // The churning loops may leave some of the failing finalisers still to run. This has to come
    // before the errors are taken, or those would be missing from this seed's count and turn up in
    // the next one's.
    lua().CollectGarbage();
    Step();
    const auto errors = TakeErrors();
    // Equality catches both directions: a finaliser's error that was lost, and a message logged by
    // anything else in the rounds.
    EXPECT_EQ(std::ssize(errors), Cast<int>(counts.held()->Get("raised"))) << "seed " << seed;
    for (const std::string& error : errors) EXPECT_THAT(error, HasSubstr("A finaliser failed")) << "seed " << seed;
    // At least one round must have hit a limit; otherwise the seed would have shown nothing about
    // how too deep a nesting is refused.
    EXPECT_GT(Cast<int>(counts.held()->Get("refused")), 0) << "seed " << seed;
  }
}

}  // namespace
