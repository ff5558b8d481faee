/*
 * Encodes small videos in memory, plays them through a VideoPlayer and compares the grey of the
 * texture with the pictures put in. Playback advances only with the world's steps, and errors are
 * collected with TakeErrors.
 */
#include "engine/audio/mixer.h"
#include "engine/video/video_player.h"
#include "support/encoded_media.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing_support::EncodedMedia;

class VideoTest : public testing_support::WorldTest {
 protected:
  // Scaled back to the 0 to 255 that the pictures were made with. Callers allow 8 either way for
  // lossy coding.
  float Grey(int y = 28) const { return player.texture()->GetPixel(16, y).r * 255; }

  const std::string bytes = EncodedMedia(".mp4").Pictures({250, 150, 50}).Tone("aac", 440, 0.3).Finish();
  VideoPlayer& player = Node::Create().AddComponent<VideoPlayer>();
};

TEST_F(VideoTest, PicturesAndSoundComeOnTime) {
  player.Stop();
  player.SetClip(OpenFiles({{"Video/intro.mp4", bytes}})->Load<VideoClip>("intro"));
  player.audioSource = player.node().AddComponent<AudioSource>();
  int ends = 0;
  // Prepare only begins the work: this runs in a later step, so the player is not yet playing when
  // Prepare returns.
  player.onPrepared.Add([](VideoPlayer& prepared) { prepared.Play(); });
  player.onEnded.Add([&](VideoPlayer&) { ++ends; });
  player.Prepare();
  EXPECT_FALSE(player.isPlaying());

  Step();
  ASSERT_TRUE(player.isPlaying());
  EXPECT_NEAR(Grey(), 250, 8);
  EXPECT_NEAR(Grey(4), 0, 8);
  Step(5);
  EXPECT_NEAR(Grey(), 150, 8);
  EXPECT_THAT(State<Mixer>().mixed(), testing::Contains(testing::Gt(0.2f)));

  player.Pause();
  Step(10);
  EXPECT_NEAR(Grey(), 150, 8);
  EXPECT_FALSE(player.audioSource->isPlaying());
  player.Play();
  Step(10);
  EXPECT_NEAR(Grey(), 50, 8);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends, 1);

  player.loop = true;
  player.Play();
  Step();
  EXPECT_NEAR(Grey(), 250, 8);
  Step(21);
  EXPECT_TRUE(player.isPlaying());
  // Each pass of a loop counts as an end, so the 22 steps add two to the first.
  EXPECT_EQ(ends, 3);
}

TEST_F(VideoTest, ACorruptVideoIsOneErrorLine) {
  // One is cut short, the other a sound file without pictures under a video's name.
  for (const std::string& bad : {bytes.substr(0, 200), EncodedMedia(".wav").Tone("pcm_s16le", 440, 0.1).Finish()}) {
    EXPECT_FALSE(Bundle::FromFiles({{"Video/bad.mp4", bad}})->Load<VideoClip>("bad"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bad.mp4")));
  }
}

TEST_F(VideoTest, DamageThatShowsMidwayStopsIt) {
  std::string damaged = EncodedMedia(".mp4").Pictures({250, 150, 50}).Finish();
  // The length of 4 is needed because the marker starts with zero bytes, which would otherwise end
  // the string. Damaging its last occurrence lets the clip open and start before it fails.
  damaged.replace(damaged.rfind(std::string("\0\0\1\xb6", 4)), 8, 8, '\xff');
  player.SetClip(std::make_shared<VideoClip>("torn", damaged));
  player.Play();
  Step(20);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("torn")));
}

}  // namespace
}  // namespace engine
