/*
 * Plants objects whose finalisers raise and checks where the error surfaces: as an exception from
 * the host call that happened to run the collector, or as a log entry when a script or a full
 * collection did. In both cases the Lua state must stay usable. The last test checks that
 * metatables still read as scripts wrote them while the `debug` library refuses changes to what
 * the host owns. `TakeErrors` supplies the logged messages after a collection.
 */
#include <functional>
#include <lua.hpp>

#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::SizeIs;

class FinalizersTest : public testing_support::WorldTest {
 protected:
  // The lpeg case in the list of finaliser kinds needs the `lpeg` global.
  FinalizersTest() { lua().OpenLibrary("lpeg", &luaopen_bounded_lpeg); }

  /// Userdata whose finaliser raises, as a native module could leave, made with the collector stopped.
  void LeaveRaisingFinalizers(int count) {
    lua_State* raw = lua().raw();
    // Without this pause, an allocation in the loop could finalise an earlier userdata and raise
    // here, outside the call under test.
    lua_gc(raw, LUA_GCSTOP, 0);
    for (int i = 0; i < count; ++i) {
      lua_newuserdata(raw, 8);
      lua_newtable(raw);
      lua_pushcfunction(raw, [](lua_State* state) { return luaL_error(state, "raised in __gc"); });
      lua_setfield(raw, -2, "__gc");
      lua_setmetatable(raw, -2);
      // Popping the userdata drops the last reference to it, which makes it garbage, and keeps the
      // stack level over the loop.
      lua_pop(raw, 1);
    }
    lua_gc(raw, LUA_GCRESTART, 0);
  }
};

TEST_F(FinalizersTest, AFinalizerThatRaisesDuringAHostCallFailsThatCallAlone) {
  Lua("function echo(x) return x end; t = {1, 2, 3}");
  const Value echo = lua().GetGlobal("echo"), table = lua().GetGlobal("t");
  // Each call builds a string that differs with `i`. Lua interns strings, so a repeated one could
  // allocate nothing and the collector would not advance.
  const std::pair<const char*, std::function<void(int)>> calls[] = {
      {"SetGlobal", [&](int i) { lua().SetGlobal("s", std::to_string(i) + " fish"); }},
      {"GetGlobal", [&](int i) { lua().GetGlobal("missing " + std::to_string(i)); }},
      {"Call",
       [&](int i) {
         const Value text = std::to_string(i) + " casts";
         echo.held()->Call({&text, 1});
       }},
      {"Set", [&](int i) { table.held()->Set(std::to_string(i), Value("bait")); }},
      {"Get", [&](int i) { table.held()->Get(std::to_string(i)); }},
  };
  for (const auto& [name, call] : calls) {
    LeaveRaisingFinalizers(20);
    std::string raised;
    // Which call meets the first raising finaliser depends on the collector's pace, so the loop
    // tries until one throws; 200,000 is merely a cap that turns a miss into a failed check.
    for (int i = 0; i < 200'000 && raised.empty(); ++i) {
      try {
        call(i);
      } catch (const ScriptError& error) {
        raised = error.what();
      }
    }
    EXPECT_THAT(raised, HasSubstr("raised in __gc")) << name;
    // One exception ended the loop, so others of the 20 may still be waiting. A full collection
    // logs them and does not throw.
    lua().CollectGarbage();
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("raised in __gc"))) << name;
    const Value seven = 7;
    // After the failures, the same function held since before them must still run and return its
    // argument.
    EXPECT_EQ(echo.held()->Call({&seven, 1}), 7) << name;
  }
}

TEST_F(FinalizersTest, ACollectionLogsEachFinalizerThatRaisesAndFinishes) {
  LeaveRaisingFinalizers(3);
  lua().CollectGarbage();
  // Exactly three entries: a raising finaliser neither stops the collection before the others nor
  // is reported twice.
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("raised in __gc"))));
  EXPECT_EQ(Lua("return collectgarbage('count') > 0"), true);
}

TEST_F(FinalizersTest, AScriptsFinalizerThatRaisesIsLoggedWithItsTracebackWhereverItRuns) {
  // Each sets `bomb` to a function that leaves one object whose finaliser raises.
  const std::pair<const char*, const char*> kinds[] = {
      {"newproxy", "function bomb() getmetatable(newproxy(true)).__gc = function() error('proxy burst') end end"},
      {"a table raised", "function bomb() getmetatable(newproxy(true)).__gc = function() error({}) end end"},
      {"a shared metatable", R"(local first = newproxy(true)
        getmetatable(first).__gc = function() error('shared burst') end
        function bomb() newproxy(first) end)"},
      {"ffi.gc", "local ffi = require 'ffi'; function bomb() ffi.gc(ffi.new('int[1]'), error) end"},
      {"ffi.metatype", R"(local ffi = require 'ffi'
        local Boat = ffi.metatype('struct { int id; }', {__gc = function() error('boat burst') end})
        function bomb() Boat(1) end)"},
      {"an lpeg pattern", R"(getmetatable(lpeg.P(1)).__gc = function() error('pattern burst') end
        function bomb() lpeg.P('bait') end)"},
      {"a file", R"(local standard = {[io.stdin] = true, [io.stdout] = true, [io.stderr] = true}
        getmetatable(io.stdout).__gc = function(f) if not standard[f] then f:close() error('file burst') end end
        function bomb() io.tmpfile() end)"},
  };
  // A compiled loop's exit, a coroutine and the interpreter each run collection steps.
  constexpr const char* kRun = R"(
    for i = 1, 40 do bomb() end
    local t = {}
    for i = 1, 300000 do t[i % 64 + 1] = {i} end
    coroutine.wrap(function() for i = 1, 40 do bomb() end for i = 1, 300000 do t[i % 64 + 1] = {i} end end)()
    jit.off()
    for i = 1, 40 do bomb() end
    for i = 1, 300000 do t[i % 64 + 1] = {i} end
    jit.on()
    return "went on")";
  for (const auto& [kind, bomb] : kinds) {
    Lua(bomb);
    // Reaching the final return shows that no finaliser's error broke into the script that was
    // running when it was collected.
    EXPECT_EQ(Lua(kRun), "went on") << kind;
    lua().CollectGarbage();
    const auto errors = TakeErrors();
    // `kRun` drops 40 objects in each of three stages, hence at least 120 entries. The bound is
    // open above because a kind can leave further objects with the same finaliser, such as the
    // `first` proxy of the shared metatable.
    EXPECT_THAT(errors,
                AllOf(SizeIs(Ge(120)), Each(AllOf(HasSubstr("A finaliser failed"), HasSubstr("stack traceback")))))
        << kind;
  }
  // A compiled trace may still hold a proxy that it took for a constant.
  Lua("jit.flush()");
  // With the traces flushed, the proxies they held can go too. There may be none, and `Each`
  // accepts an empty list.
  lua().CollectGarbage();
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("A finaliser failed")));
}

TEST_F(FinalizersTest, AMetatableReadsAsTheScriptWroteItAndDebugCannotGoAround) {
  // The comparisons are stored before `rawset` swaps in another finaliser, so they judge the
  // metatable as the plain assignments left it.
  EXPECT_EQ(Lua(R"(
    local proxy = newproxy(true)
    local meta = getmetatable(proxy)
    local function finish() end
    meta.__gc, meta.__index = finish, {name = "float"}
    local readsBack = meta.__gc == finish and proxy.name == "float" and getmetatable(proxy) == meta
    rawset(meta, "__gc", function() error("unseen") end)
    return readsBack)"),
            true);
  Lua("collectgarbage()");
  EXPECT_THAT(LuaError("debug.setmetatable(newproxy(), {__gc = error})"), HasSubstr("keeps its own metatable"));
  EXPECT_THAT(LuaError("debug.setupvalue(Engine.Node.New, 1, 5) Engine.Node.New('x')"),
              HasSubstr("keeps its own upvalues"));
  EXPECT_THAT(LuaError("debug.getregistry()[1] = 5"), HasSubstr("the registry is the host's"));
  // The refusals above concern host functions; a script may still change an upvalue of its own
  // function, here from 1 to 2.
  EXPECT_EQ(Lua("local up = 1 local function f() return up end debug.setupvalue(f, 1, 2) return f()"), 2);
  EXPECT_EQ(Lua("local p = newproxy(true) return debug.getmetatable(p) == getmetatable(p)"), true);
  // Both halves must hold: strings keep the standard `string` table as their index, and
  // `debug.setmetatable` still accepts a plain number.
  EXPECT_EQ(Lua("return debug.getmetatable('').__index == string and pcall(debug.setmetatable, 1, nil)"), true);
}

}  // namespace
}  // namespace engine
