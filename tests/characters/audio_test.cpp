/*
 * Listens to the mixer's output to check what the two audio managers really play. Loudness is
 * compared as a ratio between two runs of the same clip, so no expected value depends on the
 * recording itself. SoundTest starts AudioManager on top of the shell, while AudioPlayerManager is
 * started by the tests that need it. Volumes, switches and callbacks are set through the managers,
 * and the frames that follow carry them out.
 */
#include "characters/audio/audio_manager.h"
#include "characters/audio/audio_player_manager.h"
#include "characters/characters_test.h"
#include "engine/audio/mixer.h"

namespace testing_support {
namespace {

using Core::Audio::AudioPlayerManager;
using Channel = AudioManager::AudioType;

class SoundTest : public CharactersTest {
 protected:
  SoundTest() { AudioManager::Init(); }

  // Looked up on each call, because RestartApp replaces the instance.
  static AudioManager& sound() { return AudioManager::Instance(); }

  /// The root of the summed squares of what is mixed in that many frames.
  double Heard(int frames) {
    double energy = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      // Squares cannot cancel out, so a result of exactly 0 means that every sample was silent.
      for (const float sample : engine::State<engine::Mixer>().mixed()) energy += sample * sample;
    }
    return std::sqrt(energy);
  }

  /// How loud the start of the music is.
  double HeardMusic() {
    sound().PlayBgMusic("music_lake");
    return Heard(15);
  }

  void RestartApp() {
    Restart();
    StartShell();
    AudioManager::Init();
  }
};

TEST_F(SoundTest, VolumesAndSwitchesAreHeardAndSurviveARestart) {
  const double atHalf = HeardMusic();
  ASSERT_GT(atHalf, 1);
  // Saving and setting are separate: the saved 0.125 must survive the restart and the 1 must not.
  // Against the first run's 0.5 that gives a ratio of 0.125 / 0.5 = 0.25, where a kept 1 would
  // give 2.
  sound().SaveBgVolume(0.125f);
  sound().SetBgVolume(1);
  sound().SetMusicEffectSet(false);
  RestartApp();
  sound().PlayUISound("splash");
  EXPECT_EQ(Heard(5), 0);
  EXPECT_NEAR(HeardMusic() / atHalf, 0.25, 0.01);

  sound().SetMusicBgSet(false);
  RestartApp();
  EXPECT_EQ(HeardMusic(), 0);
  // A system sound is heard although both the music and the effect switch are off.
  sound().PlaySystemSound("splash", 1);
  EXPECT_GT(Heard(5), 1);
}

TEST_F(SoundTest, StoppingFadesOutButSparesTheNextMusic) {
  const double full = HeardMusic();
  sound().PlayBgMusic("music_lake");
  sound().StopBgMusic();
  // The stop came before the first frame, so these 15 frames hold the fade: more than silence,
  // less than the full start. Two frames later it has to be over.
  EXPECT_THAT(Heard(15) / full, testing::AllOf(testing::Gt(0.05), testing::Lt(0.8)));
  Step(2);
  EXPECT_EQ(Heard(3), 0);

  HeardMusic();
  sound().StopBgMusic();
  // The new music starts in the middle of the old fade, which must neither lower its volume nor
  // stop it at the end.
  Step(5);
  EXPECT_NEAR(HeardMusic() / full, 1, 0.05);
  EXPECT_TRUE(sound().GetAudioSource(Channel::BgMusic).isPlaying());
}

TEST_F(SoundTest, TheEndCallbackComesOnceEvenAfterAStop) {
  int calls = 0;
  sound().PlayBgMusic("success", [&] { ++calls; });
  const float length = sound().GetAudioSource(Channel::BgMusic).clip()->length();
  sound().StopBgMusic();
  StepSeconds(length - 0.2f);
  EXPECT_EQ(calls, 0);
  // Both waits add up to the clip's length less 0.02 seconds. The call must have come by then, so
  // it goes by the clip's length and not by the stop.
  StepSeconds(0.18f);
  EXPECT_EQ(calls, 1);
  StepSeconds(length * 2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, APlainUiSoundInheritsLoopAndPitch) {
  const auto& source = sound().GetAudioSource(Channel::UISound);
  Lua("AudioManager.Instance:PlayUISound('click', 0.2, true, 2)");
  EXPECT_EQ(source.volume, 0.2f);
  // Given a name alone, the call sets the volume to 0.5 but leaves loop and pitch as the click set
  // them.
  Lua("AudioManager.Instance:PlayUISound('plop')");
  EXPECT_TRUE(source.volume == 0.5f && source.loop && source.pitch == 2);
  // With a loop flag but no pitch, the flag is taken while the volume is 0.5 again and not the 0.9
  // passed in.
  Lua("AudioManager.Instance:PlayUISound('plop', 0.9, false)");
  EXPECT_TRUE(source.volume == 0.5f && !source.loop);
}

TEST_F(SoundTest, StopAllSilencesTheAmbienceUntilTheResume) {
  auto& ambience = Node::Create().AddComponent<engine::AudioSource>();
  auto& gone = Node::Create().AddComponent<engine::AudioSource>();
  sound().AddSceneAudioSource(gone);
  sound().AddSceneAudioSource(ambience);
  // A destroyed source is still registered here, and the volume change and the stops below have to
  // get past it.
  engine::DestroyImmediate(gone);
  sound().SetBgVolume(0.3f);
  sound().StopAllMusicAndSound();
  // The second stop must not remember the silence made by the first as the volume to return to.
  // Its log line still shows 0.5 and 0.3, and the resume brings back 0.3.
  sound().StopAllMusicAndSound();
  EXPECT_EQ(logged().back().text, "-----------StopAllMusicAndSound----->>>: 0.5         0.3");
  EXPECT_EQ(ambience.volume, 0);
  EXPECT_EQ(HeardMusic(), 0);
  sound().ResumeAllMusicAndSound();
  EXPECT_EQ(ambience.volume, 0.3f);
  // The music started during the silence is heard now without being played again.
  EXPECT_GT(Heard(5), 0);
}

// Each addition used to look through all the scene's sources, twice, which took some thirty seconds for this many.
TEST_F(SoundTest, ManySceneSourcesComeAndGoFollowingTheBackgroundVolume) {
  constexpr int kSources = 100'000;
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < kSources; ++i) {
    auto& source = Node::Create().AddComponent<engine::AudioSource>();
    sound().AddSceneAudioSource(source);
    // Added twice on purpose: the single removal below must be enough to free a source from the
    // background volume.
    sound().AddSceneAudioSource(source);
    sources.push_back(&source);
    // Some go while the others come.
    if (i % 3 == 0) engine::DestroyImmediate(source.node());
  }
  sound().RemoveSceneAudioSource(*sources[1]);
  sound().SetBgVolume(0.25f);
  // A removed source keeps the 0.5 it had, and adding it again brings it to the current 0.25 at
  // once.
  EXPECT_EQ(sources[1]->volume, 0.5f);
  EXPECT_EQ(sources[2]->volume, 0.25f);
  EXPECT_EQ(sources[kSources - 2]->volume, 0.25f);
  sound().RemoveSceneAudioSource(nullptr);
  sound().AddSceneAudioSource(*sources[1]);
  EXPECT_EQ(sources[1]->volume, 0.25f);
}

TEST_F(SoundTest, AnUnloadedClipPlaysAgainOnceItHasBeenForgotten) {
  HeardMusic();
  Core::Asset::AssetManager::Instance().UnloadAsset(AssetType::Audio, "music_lake");
  Step(2);
  // The manager still holds the unloaded clip and plays silence from it. Once the clip is
  // forgotten, the next call loads it anew.
  EXPECT_EQ(HeardMusic(), 0);
  sound().RemoveUnloadedAudioClips();
  EXPECT_GT(HeardMusic(), 1);
}

TEST_F(SoundTest, NamedPlayersFollowTheirGlobalVolumeAndOnlyMusicIsStopped) {
  AudioPlayerManager::Init();
  auto& players = AudioPlayerManager::Instance();
  // The last argument holds the start back: 14 frames are silent, and the next 6 bring the music.
  players.PlayMusic("a", "music_lake", false, true, 0.8f, 1, 22050);
  EXPECT_EQ(Heard(14), 0);
  EXPECT_GT(Heard(6), 0);
  players.PlaySound("a", "splash", false, false, 0.6f, 1);
  players.SetGlobalMusicVolume(0.5f);
  // The player's own 0.8 times the global 0.5 gives 0.4. The sound player has the same name but is
  // kept apart and stays at 0.6.
  EXPECT_FLOAT_EQ(players.GetMusicPlayer("a")->AudioSource().volume, 0.4f);
  EXPECT_FLOAT_EQ(players.GetSoundPlayer("a")->AudioSource().volume, 0.6f);

  players.StopAll();
  EXPECT_FALSE(players.GetMusicPlayer("a")->IsPlaying());
  EXPECT_TRUE(players.GetSoundPlayer("a")->IsPlaying());
  EXPECT_FALSE(players.GetSoundPlayer("a")->GetCurrentAudioClipName());

  // Loads that end after their player has gone play nowhere.
  players.GetSoundPlayer("a")->Stop();
  // Holding the load up leaves both players waiting for their clip, so they can be destroyed
  // before FinishLoads delivers it.
  HoldUp(AssetType::Audio, "plop");
  players.PlaySound("b", "plop", false, false, 1, 1);
  players.PlayMusic("b", "plop", false, false, 1, 1, 0);
  const std::size_t nodes = world().nodeCount();
  engine::DestroyImmediate(players.GetSoundPlayer("b")->node());
  engine::DestroyImmediate(players.GetMusicPlayer("b")->node());
  FinishLoads();
  EXPECT_EQ(Heard(5), 0);
  // Just the two destroyed nodes are missing, so the late loads have not made new players.
  EXPECT_EQ(world().nodeCount(), nodes - 2);
}

TEST_F(SoundTest, ACharactersVoiceNeedsTheNamedPlayersManager) {
  Character& character = NewCharacter();
  // A voice can be added without the manager, but playing it raises an error until the manager is
  // started.
  const auto voice = character.AddAudioPlayer();
  EXPECT_THAT(Script("characters:PlayCharacterAudio(1, 'splash', false, false, 0.8, 1)"),
              HasSubstr("AudioPlayerManager singleton component does not exist"));
  AudioPlayerManager::Init();
  character.PlayAudio("splash", false, false, 0.8f, 1);
  EXPECT_TRUE(character.IsAudioPlaying());
  // The change of the global volume does not reach a voice that is already playing. It counts from
  // the next SetAudioVolume on, where 0.8 * 0.5 gives 0.4.
  AudioPlayerManager::Instance().SetGlobalSoundVolume(0.5f);
  EXPECT_FLOAT_EQ(voice->AudioSource().volume, 0.8f);
  character.SetAudioVolume(0.8f);
  EXPECT_FLOAT_EQ(voice->AudioSource().volume, 0.4f);
}

}  // namespace
}  // namespace testing_support
