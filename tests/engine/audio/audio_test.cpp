/*
 * Plays short generated tones and judges the result by the samples that the mixer puts out, so the
 * sound itself can be checked without a loudspeaker. Listen is the measuring tool: it steps the
 * world and reports peak levels and pitch, which means that each call also moves playback on by
 * five frames. Tests that depend on a position in the clip count those frames. The last two tests
 * look at the log instead, and accept a machine with or without a sound device.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/device/application.h"
#include "support/encoded_media.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::EncodedMedia;
using testing_support::TemporaryFolder;

std::string Wav(double hertz, double seconds) {
  return EncodedMedia(".wav").Tone("pcm_s16le", hertz, seconds).Finish();
}

class AudioTest : public testing_support::WorldTest {
 protected:
  // Peak level of each channel, and the pitch of the left one.
  struct Heard {
    float left = 0, right = 0, hertz = 0;
  };

  /// Lets gains settle, then measures three frames.
  Heard Listen() {
    // Gain changes are eased in, so a measurement right after a change would still catch the old
    // level.
    Step(2);
    Heard heard;
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      const auto mixed = State<Mixer>().mixed();
      // The samples alternate left and right, so i walks over the left ones and starts at the
      // second pair to have one before it.
      for (std::size_t i = 2; i < mixed.size(); i += 2) {
        heard.left = std::max(heard.left, mixed[i]);
        heard.right = std::max(heard.right, mixed[i + 1]);
        // Counts upward crossings of zero. Three frames last 0.1 s, so each crossing stands for 10
        // hertz: a 440 hertz tone gives about 44. The tolerance of 15 in the tests therefore
        // allows one crossing more or less.
        if (mixed[i - 2] < 0 && mixed[i] >= 0) heard.hertz += 10;
      }
    }
    return heard;
  }

  std::shared_ptr<AudioClip> tone = AudioClip::Decode("tone", Wav(440, 1));
  AudioSource& source = Node::Create().AddComponent<AudioSource>();
};

TEST_F(AudioTest, DecodesEveryFormat) {
  std::string amr = "#!AMR\n";
  // An AMR frame lasts 20 ms, so 50 of them make one second. Their contents are filler, which is
  // why the pitch of "d" is not checked below.
  for (int i = 0; i < 50; ++i) amr += '\x3c' + std::string(31, '\x55');
  const auto bundle = OpenFiles({{"Audio/a.wav", Wav(440, 1)},
                                 {"Audio/b.mp3", EncodedMedia(".mp3").Tone("libmp3lame", 440, 1).Finish()},
                                 {"Audio/c.ogg", EncodedMedia(".ogg").Tone("libvorbis", 440, 1).Finish()},
                                 {"Audio/d.amr", amr}});
  for (const std::string name : {"a", "b", "c", "d"}) {
    source.SetClip(bundle->Load<AudioClip>(name));
    ASSERT_TRUE(source.clip()) << name;
    // The tolerance leaves room for the padding that lossy formats add.
    EXPECT_NEAR(source.clip()->length(), 1, 0.06) << name;
    source.Play();
    if (name != "d") {
      EXPECT_NEAR(Listen().hertz, 440, 15) << name;
    }
  }
}

TEST_F(AudioTest, ACorruptSoundIsOneErrorLine) {
  const TemporaryFolder folder;
  // A playlist that points to a sound that does exist. It must be refused all the same, or a file
  // in a bundle could pull in others from the disk.
  const std::string playlist = "ffconcat version 1.0\nfile '" + folder.Write("other.wav", Wav(440, 1)) + "'\n";
  for (const std::string& bytes : {std::string(), std::string("no sound"), Wav(440, 1).substr(0, 30), playlist}) {
    EXPECT_FALSE(Bundle::FromFiles({{"Audio/bad.wav", bytes}})->Load<AudioClip>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.wav")));
  }
}

TEST_F(AudioTest, VolumeMuteAndPitchAreHeard) {
  source.SetClip(tone);
  source.loop = true;
  source.Play();
  const float full = Listen().left;
  ASSERT_GT(full, 0.2);
  source.volume = 0.25;
  // The level is proportional to the volume: a quarter of it gives a quarter of the peak.
  EXPECT_NEAR(Listen().left, full / 4, 0.01);
  source.pitch = 2;
  EXPECT_NEAR(Listen().hertz, 880, 15);
  source.mute = true;
  EXPECT_LT(Listen().left, 1e-3);
  source.mute = false;
  // Three seconds are longer than the tone, so hearing it afterwards shows that it loops.
  StepSeconds(3);
  EXPECT_NEAR(Listen().left, full / 4, 0.01);
}

TEST_F(AudioTest, PositionalSoundFallsOffAndPans) {
  Transform& ears = Node::Create().AddComponent<AudioListener>().transform();
  source.SetClip(tone);
  source.loop = true;
  source.spatialBlend = 1;
  source.maxDistance = 8;
  source.Play();
  const auto at = [&](Vector3 position) { return source.transform().SetPosition(position), Listen(); };
  const float close = at({0, 0, 1}).left;
  // Level falls with the inverse of the distance: a quarter at 4 units. Beyond maxDistance it
  // stops falling, so at 100 it is still 1/8.
  EXPECT_NEAR(at({0, 0, 4}).left, close / 4, 0.01);
  EXPECT_NEAR(at({0, 0, 100}).left, close / 8, 0.01);
  const Heard right = at({1, 0, 0});
  EXPECT_GT(right.right, 3 * right.left);
  // Turning the listener half around swaps the sides while the source stays where it is.
  ears.SetEulerAngles({0, 180, 0});
  const Heard turned = Listen();
  EXPECT_GT(turned.left, 3 * turned.right);
}

TEST_F(AudioTest, PlaybackGoesByTheFrameClock) {
  // With the time scale at 0 the sound must still advance, so playback follows frames and not
  // scaled time.
  Time().SetTimeScale(0);
  source.SetClip(tone);
  // At 44,100 samples a second this is half a second, or 15 frames. The source counts as playing
  // while it waits.
  source.PlayAfterSamples(22050);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(Listen().left, 0);
  // Listen took 5 frames of the delay, so 10 more end it, and the other 15 play 0.5 s of the tone.
  Step(10 + 15);
  EXPECT_NEAR(source.time(), 0.5, 0.01);

  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_LT(Listen().left, 1e-3);
  source.UnPause();
  EXPECT_GT(Listen().left, 0.2);
  // Playback went on from 0.5 s. Five frames of Listen and these 9 bring it to about 0.97 s, and
  // the next two pass the end at 1 s. The paused frames do not count.
  Step(9);
  EXPECT_TRUE(source.isPlaying());
  Step(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsAddUpAndLeaveTheClipAlone) {
  source.volume = 0.5;
  source.PlayOneShot(tone);
  const float one = Listen().left;
  source.Stop();
  source.PlayOneShot(tone);
  source.PlayOneShot(tone, 0.5);
  // The two shots start in the same frame, so their peaks line up and add: 1 + 0.5 times the level
  // of one. The source's own volume applies to both.
  EXPECT_NEAR(Listen().left, one * 1.5, 0.01);
  EXPECT_FALSE(source.clip());

  // However many are started at once, they all end with the tone, and none keeps the source
  // playing.
  for (int i = 0; i < 200; ++i) source.PlayOneShot(tone);
  StepSeconds(1.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, APlayedClipLetsGoOfItsSamplesAndStillPlays) {
  source.SetClip(tone);
  source.Play();
  ASSERT_GT(Listen().left, 0.2);
  // Once played, the clip has freed its own decoded samples; its length is still known, and a
  // second Play is heard as before.
  EXPECT_EQ(tone->sound().samples.capacity(), 0);
  EXPECT_NEAR(tone->length(), 1, 0.01);
  source.Stop();
  source.Play();
  EXPECT_GT(Listen().left, 0.2);
}

TEST_F(AudioTest, WhatEndsASound) {
  // Destroying the tone has to come last, because the other endings need it again.
  const std::function<void()> endings[] = {[&] { source.SetClip(nullptr); }, [&] { source.SetEnabled(false); },
                                           [&] { source.node().SetActive(false); }, [&] { tone->Destroy(); }};
  // Looping rules out that the sound simply ran to its end.
  source.loop = true;
  for (const auto& end : endings) {
    source.SetEnabled(true);
    source.node().SetActive(true);
    source.SetClip(tone);
    source.Play();
    ASSERT_GT(Listen().left, 0.2);
    end();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Listen().left, 1e-3);
  }
}

TEST_F(AudioTest, AMachineWithoutASoundDeviceSaysSoInOneLine) {
  testing::internal::CaptureStderr();
  const SoundDevice device(true);
  // An audio library may write complaints of its own to stderr; none may get through, and the log
  // line is to be the single notice.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  std::vector<std::string> warnings;
  for (const LogMessage& message : logged()) {
    if (message.kind == LogKind::Warning) warnings.push_back(message.text);
  }
  if (device.audible()) {
    EXPECT_THAT(warnings, testing::IsEmpty());
  } else {
    EXPECT_THAT(warnings, ElementsAre(testing::MatchesRegex("Sound is off: no audio device could be opened \\(.+\\)")));
  }
}

// Unlike AudioTest, this fixture makes no source up front, so the test can turn headless off
// before the mixer is first used.
class MixerTest : public testing_support::WorldTest {
 protected:
  std::vector<std::string> SoundIsOff() const {
    std::vector<std::string> lines;
    for (const LogMessage& message : logged()) {
      if (message.text.starts_with("Sound is off")) lines.push_back(message.text);
    }
    return lines;
  }
};

TEST_F(MixerTest, WithAWindowAMachineWithoutASoundDeviceHearsSoAtOnceAndOnce) {
  State<Application>().headless = false;
  State<Mixer>();
  // Taken before anything plays. The comparison after playing then shows that the notice came at
  // the start and was not repeated.
  const std::vector<std::string> atStart = SoundIsOff();

  auto& source = Node::Create().AddComponent<AudioSource>();
  source.SetClip(testing_support::SteadyClip("steady"));
  source.Play();
  Step(3);
  EXPECT_EQ(SoundIsOff(), atStart);

  // The probe opens a device only to learn which outcome to expect on this machine. It comes after
  // the comparison, so a warning of its own cannot disturb it.
  if (const SoundDevice probe(true); probe.audible()) {
    EXPECT_THAT(atStart, testing::IsEmpty());
  } else {
    EXPECT_THAT(atStart, ElementsAre(HasSubstr("no audio device could be opened")));
  }
}

}  // namespace
}  // namespace engine
