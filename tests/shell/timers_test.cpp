#include <map>

#include "shell/timers/global_timer.h"
#include "shell/timers/next_frame_call_back.h"
#include "support/shell_test.h"

namespace {

using namespace testing;
using namespace testing_support;

class Timers : public ShellTest {
 protected:
  Timers() {
    Step(1, 0.25f);
    Lua("function say(word) return function() heard = heard .. word end end");
  }

  /// What is heard in frames of a quarter second, with a dot after each.
  std::string Hear(std::string_view script, int frames) {
    Lua("heard = ''; t = ScriptTimer.New()");
    Lua(script);
    Lua("collectgarbage()");
    for (int frame = 0; frame < frames; ++frame) {
      Step(1, 0.25f);
      Lua("heard = heard .. '.'");
    }
    return Lua("local all = heard; t:StopTimer(); return all").text();
  }
};

TEST_F(Timers, TickWhenTheyAreDue) {
  const std::pair<const char*, const char*> cases[] = {
      {"t:BeginTimerDelay(0.5, say'a')", ".a...."},
      {"t:BeginTimerDelay(0, say'a')", "a....."},
      {"ScriptTimer.New():BeginTimerDelay(0.75, say'a')", "..a..."},
      {"t:BeginTimerBeat(0.5, say'a')", ".a..a.."},
      {"t:BeginTimerBeat(0.375, say'a')", ".a.a..a."},
      {"t:BeginTimer(0.5, 0, say'a', nil)", "..a.a.a."},
      {"t:BeginTimer(0, 0.01, say'a', nil)", "a.a.a.a.a."},
      {"t:BeginTimerForHost(0.25, 0.5, ScriptTimer.CALL_BACK(say'a'), nil)", "..a..a."},
      {"t:BeginTimer(0, 0, say'a', say'e'); t:StopTimer(); t:BeginTimerForHost(0, 0, ScriptTimer.CALL_BACK(say'h'), "
       "nil)",
       "eah.ah.ah.ah.ah."},
      {"t:BeginTimer(0, 0, function() t:StopTimer(); t:StopTimer() end, say'e')", "e....."},
      {"t:BeginUpdateTimer(0, 0, say'a', say'e'); t:StopUpdateTimer()", "....."},
      {"ScriptTimer.New():BeginTimerDelay(0, say'l'); t:BeginUpdateTimer(0, 0, say'u', nil)", "ul.u.u.u.u."},
      {"t:BeginTimerDelay(0, function() say'a'(); t:BeginTimerBeat(0, say'b') end)", "a....."},
      {"ScriptTimer.New():BeginTimerDelay(0, say'a'); t:BeginTimerBeat(0, say'b')", "a.b.b.b.b."},
  };
  for (const auto& [script, heard] : cases) EXPECT_EQ(Hear(script, 5), heard) << script;
}

TEST_F(Timers, StartingARunningTimerReplacesItsEntry) {
  EXPECT_EQ(Hear("t:BeginTimerBeat(0, say'a'); t:BeginUpdateTimer(0, 0, say'b', say'e')", 2), "b.b.");
  EXPECT_THAT(TakeErrors(), ElementsAre("已经开始了一个定时器！"));
  Step(2);
  EXPECT_EQ(Lua("return heard"), "b.b.e");
}

TEST_F(Timers, AFailingDelayStillStops) {
  EXPECT_EQ(Hear("ScriptTimer.New():BeginTimerDelay(0, function() error'oops' end); t:BeginTimerBeat(0, say'b')", 3),
            ".b.b.");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Timers, AStoppedTimerLetsGoOfItsEndFunctions) {
  // Each function refers to its own timer, which the scripts then drop.
  Lua(R"(held = setmetatable({}, {__mode = "v"})
    for i, begin in ipairs({"BeginTimer", "BeginUpdateTimer"}) do
      local timer = ScriptTimer.New()
      local ending = function() heard = tostring(timer) end
      held[i] = ending
      timer[begin](timer, 0, 0, nil, ending)
      timer:StopTimer()
    end)");
  Step();
  Lua("collectgarbage()");
  EXPECT_EQ(Lua("return next(held) == nil"), engine::Value(true));
}

TEST_F(Timers, NextFrameCallsRunOnceInOrder) {
  driver().AddComponent<NextFrameCallBack>();
  EXPECT_EQ(
      Hear("local n = NextFrameCallBack.Instance; n:AddCallBack(say'a'); n:AddCallBack(nil); n:AddCallBack(say'b')", 2),
      "ab..");
  EXPECT_THAT(Lua("return ScriptTimer.SystemTimeToString(true, false, true)").text(),
              MatchesRegex("[0-2][0-9]:[0-5][0-9]"));
}

// A pass walks the hub's list as it stands: one added meanwhile is called in the same pass, and when the running one
// or one before it goes, the next one misses the frame.
TEST_F(Timers, TheHubsPassesKeepTheirOrderWhileItsListChanges) {
  struct Case {
    const char* reactions;  ///< Pairs of the running action and what it does: -A removes A, +E adds E.
    const char* heard;      ///< In two frames, with a dot after each.
  };
  const Case cases[] = {
      {"", "ABCD.ABCD."},       {"B-B", "ABD.ACD."},           {"B-A", "ABD.BCD."},      {"B-C", "ABD.ABD."},
      {"B+E", "ABCDE.ABCDE."},  {"B-AB-C", "AB.BD."},          {"D-AD+E", "ABCD.BCDE."}, {"A-BA-CA-DA+E", "AE.AE."},
      {"C-CC+C", "ABCC.ABDC."}, {"A+EA-AA+A", "ACDEA.BCDEA."},
  };
  GlobalTimer& hub = *GlobalTimer::Instance();
  for (const Case& test : cases) {
    std::map<char, GlobalTimer::UPDATE> actions;
    std::string heard;
    bool first = true;
    for (const char name : std::string_view("ABCDE")) {
      actions[name] = [&, name](float) {
        heard += name;
        if (!first) return;
        for (std::string_view rest = test.reactions; !rest.empty(); rest.remove_prefix(3)) {
          if (rest[0] != name) continue;
          if (rest[1] == '+') hub.AddUpdateAction(actions[rest[2]]);
          if (rest[1] == '-') hub.RemoveUpdateAction(actions[rest[2]]);
        }
      };
    }
    for (const char name : std::string_view("ABCD")) hub.AddUpdateAction(actions[name]);
    for (int frame = 0; frame < 2; ++frame) {
      Step();
      heard += '.';
      first = false;
    }
    EXPECT_EQ(heard, test.heard) << test.reactions;
    for (const auto& [name, action] : actions) hub.RemoveUpdateAction(action);
  }
}

// Each addition used to look through every listed action, so that this many took minutes to start.
TEST_F(Timers, ManyTimersStartAndStopInTimeInProportionToTheirCount) {
  constexpr int kCount = 200'000;
  Lua(R"(timers, ticks = {}, 0
    local function tick() ticks = ticks + 1 end
    for i = 1, )" +
      std::to_string(kCount) + R"( do
      timers[i] = ScriptTimer.New()
      timers[i]:BeginUpdateTimer(0, 0, tick, nil)
    end)");
  Step();
  EXPECT_EQ(Lua("return ticks"), engine::Value(kCount));
  Lua("for i = 1, #timers, 2 do timers[i]:StopTimer() end; ticks = 0");
  Step();
  EXPECT_EQ(Lua("return ticks"), engine::Value(kCount / 2));
  Lua("for i = 2, #timers, 2 do timers[i]:StopTimer() end; timers = nil");
}

// Each shape used to cost in proportion to the square of the count, so that this many took minutes.
TEST_F(Timers, ManyTimersAndCallsGoAtAConstantCostEachWhateverTheirCount) {
  driver().AddComponent<NextFrameCallBack>();
  const std::pair<const char*, const char*> shapes[] = {
      {"stopped in any order", R"(
        for i = 1, #timers do timers[i]:BeginTimerBeat(0, tick) end
        for i = #timers, 2, -1 do local j = math.random(i); timers[i], timers[j] = timers[j], timers[i] end
        for i = 1, #timers do timers[i]:StopTimer() end)"},
      {"each stopping itself in its first tick", R"(
        for i = 1, #timers do
          local timer = timers[i]
          timer:BeginUpdateTimer(0, 0, function() tick(); timer:StopTimer() end, nil)
        end)"},
      {"delays that stop themselves", "for i = 1, #timers do timers[i]:BeginTimerDelay(0, tick) end"},
      {"calls in the next frame", "for i = 1, #timers do NextFrameCallBack.Instance:AddCallBack(tick) end"},
  };
  for (const auto& [shape, script] : shapes) {
    Lua(R"(timers, ticks = {}, 0
      function tick() ticks = ticks + 1 end
      for i = 1, 100000 do timers[i] = ScriptTimer.New() end)");
    Lua(script);
    // Where each stops itself, the next misses the frame: half are left after each.
    Step(20, 0.25f);
    EXPECT_EQ(Lua("return ticks"), engine::Value(std::string_view(shape).starts_with("stopped") ? 0 : 100'000))
        << shape;
    Lua("timers = nil; collectgarbage()");
  }
}

}  // namespace
