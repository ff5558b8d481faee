#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/device/vibrator.h"
#include "support/world_test.h"

namespace engine {
namespace {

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

TEST_F(DeviceTest, CorruptPreferencesStartEmpty) {
  WriteFileAtomically(file(), "\xA1\x61");
  EXPECT_FALSE(State<Preferences>().Has("a"));
  EXPECT_EQ(TakeErrors().size(), 1u);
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
