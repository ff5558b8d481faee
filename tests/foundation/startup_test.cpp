/*
 * Checks what a host sets up at startup: singletons, logs, global settings, stored cookies and the
 * language table. Each test runs in an engine world of its own, and Restart ends the run inside a
 * test, so that state from before can be shown to be gone. The log tests write through the public
 * calls and then compare the lines the engine logged, the errors it collected and the file on
 * disk. Recorded entries reach the file only when a frame runs, so Step comes between logging and
 * reading. Several tests call in from Lua, to show that scripts see the same instances and rules
 * as C++.
 */
#include <fmt/core.h>

#include <thread>

#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "foundation/files/file_tools.h"
#include "foundation/logging/game_log_manager.h"
#include "foundation/logging/log.h"
#include "foundation/logging/log_control.h"
#include "foundation/settings/cookie_util.h"
#include "foundation/settings/global.h"
#include "foundation/singleton/singleton.h"
#include "foundation/singleton/singleton_component.h"
#include "foundation/text/language_manager.h"
#include "support/world_test.h"

namespace Harbour {

// `ready` is set only after the base has accepted the instance. The base throws for a second one,
// which therefore stays false and can be told apart from the first.
struct Manager : Utils::Singleton::SingletonComponent<Manager> {
  void OnCreate() override {
    SingletonComponent::OnCreate();
    ready = true;
  }
  bool ready = false;
};
struct Service : GameBase::SingletonExt::SingletonComponent<Service> {};
struct Strict : Utils::Singleton::Singleton<Strict> {};
struct Plain : GameBase::SingletonExt::Singleton<Plain> {};

}  // namespace Harbour

namespace {

using namespace engine;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::MatchesRegex,
    testing::Not, testing::SizeIs, testing::StartsWith, testing::ThrowsMessage;
using namespace Harbour;
namespace FileTools = GameBase::FileExt::FileTools;
namespace Log = GameBase::LogExt::Log;

using SingletonTest = testing_support::WorldTest;

TEST_F(SingletonTest, AManagerIsMadeOnceAndCanBeMadeAgain) {
  // Asking for the instance does not create it. Init has to come first, and calling it twice still
  // leaves one node.
  EXPECT_THAT(&Manager::Instance, ThrowsMessage<InvalidOperationError>(StartsWith("Harbour::Manager ")));
  Manager::Init();
  Manager::Init();
  const Ref<Manager> first = Manager::Instance();
  // The node is named after the class without its namespace.
  EXPECT_EQ(first->name(), "Manager");
  EXPECT_TRUE(first->ready);
  EXPECT_EQ(world().nodeCount(), 1u);

  Node& other = Node::Create();
  EXPECT_THAT([&] { other.AddComponent<Manager>(); },
              ThrowsMessage<InvalidOperationError>("Harbour::Manager singleton component has two instances."));
  // The refused component stays attached to its node although AddComponent threw, so it can be
  // fetched and has to be destroyed separately.
  const Ref<Manager> second = other.GetComponent<Manager>();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->ready);
  // Destroying the refused instance must not unregister the first. Only the end of the registered
  // one makes room for a new Init.
  DestroyImmediate(second);
  EXPECT_EQ(&Manager::Instance(), first.get());

  DestroyImmediate(first);
  EXPECT_FALSE(Manager::Exists());
  Manager::Init();
  EXPECT_TRUE(Manager::Instance().ready);
}

TEST_F(SingletonTest, OnlyAManagerOutlivesItsScene) {
  // GetInstance answers with an empty reference when there is no instance, so it can be used to
  // ask.
  EXPECT_FALSE(Service::GetInstance());
  Manager::Init();
  const Ref<Service> service = Node::Create().AddComponent<Service>();
  EXPECT_THAT([] { Node::Create().AddComponent<Service>(); },
              ThrowsMessage<InvalidOperationError>(EndsWith(": Harbour::Service.")));
  EXPECT_EQ(Service::Instance(), service);

  // Loading a scene as Single ends the nodes of the old one. The manager lives through that, while
  // the service goes with its node and is unregistered.
  world().OpenScene("Next", Template("Next").root(), LoadSceneMode::Single);
  EXPECT_TRUE(Manager::Exists());
  EXPECT_FALSE(Service::Exists());
}

TEST_F(SingletonTest, AScriptThatAddsASecondInstanceIsRefusedAndTheFirstStaysRegistered) {
  const struct {
    const char* type;
    const char* message;
  } cases[] = {
      {"Core.CharacterX.CharacterManager",
       "Engine.Node.AddComponent: Core.CharacterX.CharacterManager singleton component has two instances."},
      {"NextFrameCallBack",
       "Engine.Node.AddComponent: There cannot be two instances of a singleton component: NextFrameCallBack."},
  };
  for (const auto& [type, message] : cases) {
    SCOPED_TRACE(type);
    // The text passes through fmt, so the doubled braces become the single ones of a Lua table and
    // the lone pair takes the type name. pcall turns the refusal into a result, which lets the
    // script go on and look at both nodes.
    const std::vector<Value> results = Lua(fmt::format(R"lua(
      local type = "{}"
      local first = Engine.Node.New("First"):AddComponent(type)
      local second = Engine.Node.New("Second")
      local added, message = pcall(second.AddComponent, second, type)
      local kept = second:GetComponent(type)
      local registeredFirst = rawequal(first.Instance, first)
      Engine.DestroyImmediate(first.node)
      return {{message, added, kept ~= nil, registeredFirst, first.Exists}}
    )lua",
                                                       type))
                                           .held()
                                           ->Items();
    // Asserted, because the lines below index into the results.
    ASSERT_THAT(results, SizeIs(5));
    EXPECT_THAT(results[0].text(), EndsWith(message));
    // In order: the second add failed, its component is attached all the same, the first is still
    // the registered instance, and destroying the first node ends the registration.
    EXPECT_THAT(std::span(results).subspan(1), ElementsAre(false, true, true, false));
  }
}

TEST_F(SingletonTest, ThreadsShareOnePlainInstanceThatEndsWithTheRun) {
  std::array<Plain*, 8> seen{};
  {
    // The jthreads join at the end of this block, so all slots are written before they are read.
    // Each thread writes only its own slot.
    std::vector<std::jthread> threads;
    for (Plain*& instance : seen) threads.emplace_back([&instance] { instance = &Plain::Instance(); });
  }
  EXPECT_THAT(seen, Each(&Plain::Instance()));
  Strict::Instance();
  // Constructing the class directly is refused once its instance exists.
  EXPECT_THAT([] { Strict(); }, ThrowsMessage<Error>(EndsWith(" Singleton is not null !")));
  Restart();
  EXPECT_FALSE(Plain::Exists());
}

class LogTest : public testing_support::WorldTest {
 protected:
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const LogMessage& message : logged()) lines.push_back(message.text);
    return lines;
  }

  const std::string file = dataFolder() + "/outlog.txt";
  // The UTF-8 byte order mark that a recorded log starts with.
  const std::string mark = "\xEF\xBB\xBF";
};

TEST_F(LogTest, LevelsPrintWithTheTimeAndTheHighOnesAreKept) {
  Log::Warn(1.5f);
  Log::Error("broken");
  // A line is a date of ten characters, a time of eight, four tabs, then # and the value. The
  // warning is printed but not kept: Records holds the error alone.
  EXPECT_THAT(Lines(), ElementsAre(MatchesRegex("[0-9/]{10} [0-9:]{8}\t\t\t\t#1.5"), EndsWith("#broken")));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(Log::Records(), ElementsAre("broken"));
}

TEST_F(LogTest, OnlyOpenChannelsPrint) {
  // With -5 stored, channel 0 still prints, while channel 2 stays silent until it is opened.
  State<Preferences>().SetInt("openChannel", -5);
  Log::LogOnce("zero", 0);
  Log::LogOnce("closed", 2);
  Log::SetOpenChannel(2);
  Log::LogOnce("two", 2);

  GameLogManager& channels = GameLogManager::Instance();
  // Named channels start closed and drop messages without a trace. Closing one again silences its
  // errors too.
  channels.Log("TQ", "closed");
  channels.SetLogEnabled("TQ", true);
  channels.LogFormat("TQ", Color::Yellow(), "{0} fish", std::array{Value(3)});
  channels.SetLogEnabled("TQ", false);
  channels.LogError("TQ", "closed");
  EXPECT_THAT(Lines(), ElementsAre("zero", "two",
                                   AllOf(StartsWith("<color=#FFFF00FF>["), EndsWith("][Log][TQ]：3 fish</color>"))));
}

TEST_F(LogTest, TheSettingSwitchesBothLogsAndPicksTheKinds) {
  // The setting has three parts: console, recording and the kinds to record. Kind 0 records errors
  // only, 1 adds infos and exceptions, 7 warnings as well. Spaces and a plus sign are accepted. A
  // part that is not a number leaves recording off, and a missing setting or a wrong number of
  // parts leaves both logs off and the file alone. With "0|1|2" the old file is removed and
  // nothing is written.
  const struct {
    MaybeText setting;
    bool console;
    MaybeText recorded;
  } cases[] = {{"1|1|0", true, mark + "error\n\n"},
               {" 1|1|+1", true, mark + "info\n\nerror\n\nexception\n\n"},
               {"1|1|7", true, mark + "info\n\nwarning\n\nerror\n\nexception\n\n"},
               {"1|x|2", true, "old"},
               {"0|1|2", false, std::nullopt},
               {"1|1", false, "old"},
               {"1|1|1|1", false, "old"},
               {std::nullopt, false, "old"}};
  for (const auto& [setting, console, recorded] : cases) {
    SCOPED_TRACE(setting.value_or("nil"));
    Restart();
    // The old content tells a file that was left alone from one that was started anew.
    FileTools::WriteText(file, "old");
    LogControl::Init(Node::Create());
    LogControl::InitLog(setting);
    LogInfo("info");
    LogWarning("warning");
    LogError("error");
    LogException(Error("exception"));
    Step();
    // The console counts two errors: the logged error and the exception.
    EXPECT_EQ(TakeErrors().size(), console ? 2u : 0u);
    EXPECT_EQ(FileTools::IsExistFile(file) ? MaybeText(ReadFile(file)) : std::nullopt, recorded);
  }
}

TEST_F(LogTest, RecordedEntriesWaitThroughAPauseAndAFailure) {
  // Recording needs the node given to Init.
  EXPECT_THROW(LogControl::OpenRecordLog(true), NullReferenceError);
  LogControl::Init(Node::Create());
  LogControl::OpenRecordLog(true);
  LogInfo("before");
  // While recording is off, new entries are dropped and the waiting one is not written, so no file
  // appears yet.
  LogControl::OpenRecordLog(false);
  LogInfo("during");
  Step();
  EXPECT_FALSE(FileTools::IsExistFile(file));

  // A directory at the path of the file makes the write fail. The entry must stay in the queue,
  // because the next frame after the directory is gone has to write it.
  FileTools::CreateDirectory(file);
  LogControl::OpenRecordLog(true);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outlog.txt")));
  FileTools::DeleteDirectory(file, nullptr, true);
  Step();
  EXPECT_THAT(ReadFile(file), AllOf(StartsWith(mark + "before\n\n"), Not(HasSubstr("during"))));
}

TEST_F(LogTest, OnlyTheHostAddsARecordedLog) {
  LogControl::Init(Node::Create("Root"));
  LogControl::OpenRecordLog(true);
  LogInfo("once");
  // The type is not known to scripts under this name, so they can neither add a second recorder
  // nor get hold of the existing one. The entry is in the file once.
  for (const char* script : {R"(Engine.Node.Find("Root"):AddComponent("RecordLog"))",
                             R"(Engine.Node.Find("Root"):GetComponent("RecordLog"))"}) {
    EXPECT_THAT([&] { Lua(script); }, ThrowsMessage<ScriptError>(HasSubstr("no component 'RecordLog'"))) << script;
  }
  Step();
  EXPECT_EQ(ReadFile(file), mark + "once\n\n");
}

TEST_F(LogTest, TheScriptsSwitchSilencesAllButPrint) {
  // Setting the plain `_enabled` field does not silence anything, and neither does setting
  // `enabled` to false straight after it. Going to true and back to false does, for everything but
  // Print.
  Lua(R"(local debug = GameBase.DebugExt.UDebug
         debug._enabled = false; debug.Log("flag only")
         debug.enabled = false; debug.Log("still unbound")
         debug.enabled = true; debug.enabled = false
         debug.LogError("silent"); debug.LogException("silent")
         debug.Print("{0}+{1}", 1, "b"); debug.Print("{0}", {true}); debug.Print("{1}", 1); debug.Print("{0}"))");
  // Print spreads a table over the placeholders, so {true} gives "True". A placeholder without its
  // argument becomes empty, but with no arguments at all the text is printed as it stands.
  EXPECT_THAT(Lines(), ElementsAre("flag only", "still unbound", "1+b", "True", "", "{0}"));
}

TEST_F(LogTest, TheCallStackIsTheScripts) {
  // The result goes through a local because `return cast()` would be a tail call, in which Lua
  // drops the caller's frame and the stack would lose its second entry. The expected line numbers
  // count from the first line of this script, so adding a line shifts them.
  const Value stack = Lua(R"(local debug = GameBase.DebugExt.UDebug
      local function cast()
        debug.Assert(true); debug.Assert(false)
        return debug.GetCallStackSize() .. debug.GetCallStack() .. ""
      end
      local stack = cast()
      return stack)");
  EXPECT_EQ(stack.text(), "2cast(at test: 4)\n?(at test: 6)\n");
  EXPECT_THAT(Lines(), ElementsAre("Filename: test\nMethod: cast\nLine: 3"));
}

using SettingsTest = testing_support::WorldTest;

TEST_F(SettingsTest, GlobalReadsTheScreenAndTheSettingsOnce) {
  // Both have to be set before the first use of Global, which reads them once: the width stays at
  // 1625, worked out from 2340 by 1080, after the screen changes.
  State<Screen>() = {2340, 1080};
  State<Settings>().Merge(R"({"weChat": {"appId": "app"}})");
  EXPECT_EQ(Lua("local g = Global.Instance; g.curServerTime = 7; return g.APP_ID .. '/' .. g.Secret").text(), "app/");
  State<Screen>().width = 100;
  EXPECT_EQ(Global::Instance().ScreenWidth, 1625);
  EXPECT_EQ(Global::Instance().curServerTime, 7);
}

TEST_F(SettingsTest, CookiesAreOnDiskAtOnceAndAbsentOnesHaveFixedValues) {
  using namespace GameBase::CookieExt::CookieUtil;
  // An absent cookie reads as the lowest value of its type, so it can be told from a stored 0.
  EXPECT_EQ(GetIntCookie("level"), INT32_MIN);
  EXPECT_EQ(GetFloatCookie("level"), -3.4028235e38f);
  SetIntCookie("level", 4);
  // A new Preferences object reads what was saved, which shows that the cookie did not wait in
  // memory.
  EXPECT_EQ(Preferences().GetInt("level"), 4);
  // The key exists now but holds an integer, so the float read gives 0 and not the value for an
  // absent cookie.
  EXPECT_EQ(GetFloatCookie("level"), 0);
  DelCookie("level");
  EXPECT_FALSE(Preferences().Has("level"));
}

using LanguageTest = testing_support::WorldTest;

TEST_F(LanguageTest, LookupsAreEmptyUntilATableLoadsAndStrictAfterwards) {
  LanguageManager& language = LanguageManager::Instance();
  // There is no table to load yet, so Init fails, but lookups still answer with an empty text.
  EXPECT_THROW(language.Init(0), NullReferenceError);
  EXPECT_EQ(language.GetLanguage("2"), "");

  State<Library>().SetBuiltIn(
      Bundle::FromFiles({{"resources/Language/language_json_cfg.json", R"({"1": "万", "2": 2})"}}));
  language.Init(0);
  EXPECT_EQ(language.GetLanguage("1"), "万");
  // With a table loaded, a value that is not text and a missing id are errors.
  EXPECT_THROW(language.GetLanguage("2"), CastError);
  EXPECT_THROW(language.GetLanguage("3"), KeyNotFoundError);

  language.Init(1);
  EXPECT_EQ(language.GetNameLengthLmt("ab"), 6);
  // In this language the cut returns no text at all, even though "ab" is shorter than the limit.
  EXPECT_EQ(language.GetStrLengthLmt("ab", 5), std::nullopt);
}

TEST_F(LanguageTest, TheSampleHasEveryTextThatTheHostAsksFor) {
  InstallSample();
  LanguageManager::Instance().Init(0);
  for (int id = 1; id <= 23; ++id) {
    if (id == 21) continue;
    // Three arguments cover placeholders up to {2}. An id that is absent would throw in the
    // lookup.
    EXPECT_NE(Format(LanguageManager::Instance().GetLanguage(std::to_string(id)), 0, 1, 2), "") << id;
  }
}

TEST_F(LanguageTest, ChineseCharactersWeighDoubleAndPairsStayWhole) {
  const LanguageManager& language = LanguageManager::Instance();
  EXPECT_EQ(language.GetNameLengthLmt("a中文é"), 10);
  // A Chinese character or an emoji weighs 2 and a letter 1. In "a😀中" with limit 4, the first two
  // make 3 and the last would make 5, so it is left out. An emoji is two UTF-16 units and is
  // dropped whole when only one would fit.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"中文字", 5, "中文"}, {"abcde", 5, "abcde"}, {"中", 1, ""}, {"a😀b", 2, "a"}, {"a😀中", 4, "a😀"}, {"a", -1, ""}};
  for (const auto& [text, limit, cut] : cases) EXPECT_EQ(language.GetStrLengthLmt(text, limit), cut) << text;
}

}  // namespace
