#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/device/vibrator.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public testing_support::WorldTest {
 protected:
  std::string file() const { return dataFolder() + "/preferences.cbor"; }
};

TEST_F(DeviceTest, PreferencesKeepTheirKindsAcrossARestartAndStayPrivate) {
  const std::string bytes("a\0\xFF", 3);
  State<Preferences>().SetString("text", bytes);
  State<Preferences>().SetInt("int", -3);
  State<Preferences>().SetFloat("float", 2);
  Restart();

  const Preferences& preferences = State<Preferences>();
  EXPECT_EQ(preferences.GetString("text"), bytes);
  EXPECT_EQ(preferences.GetInt("int"), -3);
  EXPECT_EQ(preferences.GetFloat("float"), 2);
  EXPECT_EQ(preferences.GetInt("float", 9), 9);
  struct stat status;
  ASSERT_EQ(stat(file().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(DeviceTest, AKillDuringASaveLeavesWholePreferences) {
  const std::string large(1 << 18, 'x');
  State<Preferences>().SetString("large", large);
  for (int round = 0; round < 10; ++round) {
    Restart();
    const pid_t saver = fork();
    while (saver == 0) State<Preferences>().Save();
    usleep(3000 * (round + 1));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_EQ(State<Preferences>().GetString("large").size(), large.size());
  }
}

TEST_F(DeviceTest, UnreadablePreferencesAreSetAsideAndStartEmpty) {
  const std::string deep =
      "\xA1\x61"
      "a" +
      std::string(200'000, '\x81') + '\0';
  const std::pair<const char*, std::string> files[] = {
      {"cut short", "\xA1\x61"},
      {"nested 200,000 deep", deep},
      {"an array 200,000 deep", std::string(200'000, '\x9F')},
      {"a value of another kind",
       "\xA1\x61"
       "a\x81\x01"},
      {"not a map", "\x01"},
      {"bytes left over",
       "\xA1\x61"
       "a\x01\x01"},
      {"a count past the end",
       "\xA1\x61"
       "a\x9B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
      {"no bytes", ""},
  };
  for (const auto& [kind, bytes] : files) {
    WriteFileAtomically(file(), bytes);
    Restart();
    EXPECT_FALSE(State<Preferences>().Has("a")) << kind;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + file() + ".unreadable"))) << kind;
    EXPECT_EQ(ReadFile(file() + ".unreadable"), bytes) << kind;
    State<Preferences>().SetInt("a", 1);
    Restart();
    EXPECT_EQ(State<Preferences>().GetInt("a"), 1) << kind;
    std::filesystem::remove(file());
  }
}

TEST_F(DeviceTest, SettingsAreLaidOverEachOther) {
  Settings settings;
  settings.Merge(R"({"net": {"text": "a", "shift": 1}})");
  settings.Merge(R"({"net": {"shift": 2}})");
  EXPECT_EQ(settings.Text("net.text"), "a");
  EXPECT_EQ(settings.Integer("net.shift"), 2);
  EXPECT_EQ(settings.Integer("net.shift.deeper", 5), 5);
  EXPECT_THROW(settings.Integer("net.text"), ContentError);
}

TEST_F(DeviceTest, VibrationsAreCountedForTheRunOnly) {
  State<Vibrator>().Vibrate();
  State<Vibrator>().Vibrate();
  EXPECT_EQ(State<Vibrator>().vibrations, 2);
  Restart();
  EXPECT_EQ(State<Vibrator>().vibrations, 0);
}

TEST(Paths, ResolvesFileAddresses) {
  EXPECT_EQ(Paths::Resolve("jar:file:///app!/assets/a"), "/app/assets/a");
  EXPECT_EQ(Paths::Resolve("file:///a!/b"), "/a!/b");
  EXPECT_EQ(Paths::Resolve("/a/b"), "/a/b");
}

}  // namespace
}  // namespace engine
