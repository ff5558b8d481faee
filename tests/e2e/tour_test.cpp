#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/texture_2d.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

/// What the tour must print, in this order, as a player clicks through it.
constexpr const char* kMilestones[] = {
    "is ready",
    "tour: 欢迎 Welcome, Angler (uid 9007199254740993)",
    "tour: Lake",
    "lake: the angler is on the jetty",
    "lake: arrived at the spot",
    "lake: struck",
    "lake: Fight",
    "lake: landed fish 1",
    "lake: share picture catch_1.png saved",
    "lake: lost it, the line snapped",
    "tour: menu",
    "tour: Aquarium",
    "tank: 9 fish",
    "ate its feed",
    "window: 6 fish, 2 in shadow",
    "basket: 4 fish",
    "school: 12 fish",
    "tour: Widgets",
    "gallery: banner open",
    "gallery: shapes",
    "gallery: diamond 1",
    "gallery: lists",
    "tour: Settings",
    "settings: 画质 quality Low",
    "settings: 音量 volume",
    "settings: 购买成功 The test purchase is paid",
    "tour: over",
};

/// The sample's credentials (its settings, and the answers of its stand-in for the phone), which no log may show.
constexpr const char* kSecrets[] = {"LOCAL_ONLY", "TEST000000", "40718293650172839465019283746501", "local-token",
                                    "local-code"};

constexpr const char* kPictures[] = {
    "shots/lake_walk.png",       "shots/lake_fight.png",      "shots/lake_catch.png",      "shots/aquarium_tank.png",
    "shots/aquarium_window.png", "shots/aquarium_basket.png", "shots/aquarium_school.png", "shots/widgets_menus.png",
    "shots/widgets_shapes.png",  "shots/widgets_lists.png",   "shots/settings.png",        "Screenshot/catch_1.png",
};

/// The spread of the picture's brightness: near 0 for a blank one.
float BrightnessSpread(const engine::Texture2D& picture) {
  double sum = 0, squares = 0;
  for (const engine::Color32& pixel : picture.pixels()) {
    const double brightness = (pixel.r + pixel.g + pixel.b) / (3 * 255.0);
    sum += brightness;
    squares += brightness * brightness;
  }
  const double count = static_cast<double>(picture.pixels().size());
  return static_cast<float>(std::sqrt(std::max(0.0, squares / count - (sum / count) * (sum / count))));
}

/// The first milestone that is missing from `out`, or out of order.
std::string FirstMissing(const std::string& out) {
  std::size_t from = 0;
  for (const char* milestone : kMilestones) {
    from = out.find(milestone, from);
    if (from == std::string::npos) return milestone;
  }
  return "";
}

TEST(Tour, PlaysFromTheLoginThroughEveryEntryWithTheSamplesServers) {
  const TemporaryFolder folder, installed;
  // The sample with its recorded log on, at the level that records every kind: app.txt's log setting is the console,
  // the recorded log and its level.
  const Outcome outcome = RunProcess(
      {BuildPath("tightline-serve"), BuildPath("tightline"), "--headless", "--fixed-dt=0.0333333", "--seed=1",
       "--frames=4000", "--content=" + SampleWithAppLine(installed, 14, "1|1|2"), "--data=" + folder.path(),
       "--shots=" + folder / "shots", "--input=" + SourcePath("content/tour/tour.input")});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(FirstMissing(outcome.out), "") << outcome.out;
  // The pay server prints from a process of its own, so its line may come before or after the player's.
  EXPECT_THAT(outcome.out, HasSubstr("pay server: \"order-gold_60\" of user 9007199254740993 is paid"));
  // The recorded log gets the host's lines from start-up to the end, as the console does.
  const std::string recorded = engine::ReadFile(folder / "outlog.txt");
  EXPECT_THAT(recorded, HasSubstr("connect result = Succ"));
  EXPECT_THAT(recorded, HasSubstr("saved " + folder / "shots/settings.png"));
  for (const std::string& stream : {outcome.out, outcome.err, recorded}) {
    EXPECT_THAT(stream, Not(HasSubstr("[error]")));
    EXPECT_THAT(stream, Not(HasSubstr("[exception]")));
    for (const char* secret : kSecrets) EXPECT_THAT(stream, Not(HasSubstr(secret)));
  }
  for (const char* name : kPictures) {
    const std::string path = folder / name;
    ASSERT_TRUE(std::filesystem::exists(path)) << name;
    EXPECT_GT(BrightnessSpread(*engine::Texture2D::Decode(engine::ReadFile(path))), 0.05f) << name << " is blank";
  }
}

}  // namespace
