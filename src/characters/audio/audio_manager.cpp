/*
 * Plays music, UI sounds and system sounds on three sources of its own, and keeps the volume of
 * registered scene sources in line with the music. A play request passes through GetAudioClip,
 * which calls back at once for a cached clip or after a load, and then sets up the channel's
 * source and starts it through PlayOn. The volumes in _musicVolume and _musicBgVolume are the ones
 * in force, while _curMusicVolume and _curBgMusicVolume remember what ResumeAllMusicAndSound
 * returns to. The Set methods for volume change the sound for now; the Save methods also store it.
 */
#include "characters/audio/audio_manager.h"

#include <algorithm>

#include "characters/load_asset.h"
#include "characters/placement.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/tween/tweens.h"
#include "shell/settings/local_prefs.h"

namespace {

using engine::AudioSource;

/// How long before the end of the music its callback comes.
constexpr float kEndNotice = 0.1f;

engine::Preferences& Stored() { return engine::State<engine::Preferences>(); }
const LocalPrefs& Keys() { return engine::State<LocalPrefs>(); }

// The parameters are taken by value because the coroutine keeps its own copies; references could
// dangle during the wait.
engine::Routine CallAfter(float seconds, engine::Callback<> function) {
  co_await engine::Seconds(seconds);
  function();
}

void LogVolumes(std::string_view operation, float sound, float music) {
  engine::LogInfo(engine::Format("-----------{0}----->>>: {1}         {2}", operation, sound, music));
}

}  // namespace

void AudioManager::OnCreate() {
  SingletonComponent::OnCreate();
  const auto channel = [this](const char* name) {
    return &Core::CreateChild(node(), name).AddComponent<AudioSource>();
  };
  _audioSourceDic = {channel("BgMusic"), channel("UISound"), channel("SystemSound")};

  _musicBgSet = Stored().GetInt(Keys().MUSIC_BG_SET, 1) != 0;
  _musicEffectSet = Stored().GetInt(Keys().MUSIC_EFFECT_SET, 1) != 0;
  // The sources are not touched here: PlayOn gives a source its volume whenever a clip starts. The
  // remembered copies are filled too, so a resume without an earlier stop restores the stored
  // values.
  _curMusicVolume = _musicVolume = Stored().GetFloat(Keys().MUSIC_VOLUME, _musicVolume);
  _curBgMusicVolume = _musicBgVolume = Stored().GetFloat(Keys().MUSIC_BG_VOLUME, _musicBgVolume);
}

void AudioManager::SetVolume(float value) {
  if (engine::Approximately(value, _musicVolume)) return;
  GetAudioSource(AudioType::UISound).volume = value;
  GetAudioSource(AudioType::SystemSound).volume = value;
  _musicVolume = value;
}

// Also replaces a lower volume that PlayBgMusic was asked for, since the value is written straight
// to the source.
void AudioManager::SetBgVolume(float value) {
  if (engine::Approximately(value, _musicBgVolume)) return;
  GetAudioSource(AudioType::BgMusic).volume = value;
  for (const Source& source : _sceneAudioSourceList) {
    // A scene source can be destroyed while it is still registered, so empty references are passed
    // over until a sweep removes them.
    if (source) source->volume = value;
  }
  _musicBgVolume = value;
}

void AudioManager::SaveVolume(float value) {
  Stored().SetFloat(Keys().MUSIC_VOLUME, value);
  SetVolume(value);
  // Set here because SetVolume does not touch it and may return early; a later resume then comes
  // back to the saved value.
  _curMusicVolume = value;
}

void AudioManager::SaveBgVolume(float value) {
  Stored().SetFloat(Keys().MUSIC_BG_VOLUME, value);
  SetBgVolume(value);
  _curBgMusicVolume = value;
}

void AudioManager::SetMusicBgSet(bool on) {
  // The exchange returns the old value, so setting the same value again neither stops music nor
  // writes to the preferences. Switching on does not start any music by itself.
  if (std::exchange(_musicBgSet, on) == on) return;
  if (!on) StopBgMusic();
  Stored().SetInt(Keys().MUSIC_BG_SET, on);
}

void AudioManager::SetMusicEffectSet(bool on) {
  if (std::exchange(_musicEffectSet, on) != on) Stored().SetInt(Keys().MUSIC_EFFECT_SET, on);
}

void AudioManager::PlayBgMusic(const std::string& assetName, engine::Callback<> onEnd) {
  // The infinite volume is cut down to the music volume by the minimum taken in the other
  // overload.
  PlayBgMusic(assetName, engine::kInfinity, true, std::move(onEnd));
}

void AudioManager::PlayBgMusic(const std::string& assetName, float volume, bool isLoop, engine::Callback<> onEnd) {
  if (!_musicBgSet) return;
  GetAudioClip(assetName, [this, volume, isLoop, onEnd](const Clip& clip) {
    AudioSource& source = GetAudioSource(AudioType::BgMusic);
    // The fade of the last music would take this one with it.
    engine::tween::Kill(source);
    // At normal pitch the clip's length is also its playing time, which the end callback below
    // counts on.
    source.pitch = 1;
    source.loop = isLoop;
    // The request can lower the volume but not raise it above the setting: with a setting of 0.6,
    // asking for 1 gives 0.6 and asking for 0.3 gives 0.3.
    PlayOn(source, clip, std::min(_musicBgVolume, volume));
    // Comes once, even for looping music: for a clip of 30 seconds it is called after 29.9,
    // counted from the start of play.
    if (onEnd) StartRoutine(CallAfter(clip->length() - kEndNotice, onEnd));
  });
}

void AudioManager::StopBgMusic() {
  AudioSource& source = GetAudioSource(AudioType::BgMusic);
  // A second stop during a fade replaces that fade and starts a new one from the volume reached so
  // far.
  engine::tween::Kill(source);
  const auto volume = engine::tween::PropertyOf(
      source, [&source] { return source.volume; }, [&source](float value) { source.volume = value; });
  engine::tween::To(volume, 0.f, BgMusicFadeOutDuration).OnComplete({&source, &AudioSource::Stop});
}

// An omitted loop or pitch keeps what the last call left on the shared source: after a call with a
// pitch of 1.5, one without a pitch also plays at 1.5. An omitted volume means the effect volume,
// which is also the upper limit.
void AudioManager::PlayUISound(const std::string& assetName, std::optional<float> volume, std::optional<bool> isLoop,
                               std::optional<float> pitchValue) {
  if (!_musicEffectSet) return;
  GetAudioClip(assetName, [=, this](const Clip& clip) {
    AudioSource& source = GetAudioSource(AudioType::UISound);
    source.playOnLoad = false;
    source.loop = isLoop.value_or(source.loop);
    source.pitch = pitchValue.value_or(source.pitch);
    PlayOn(source, clip, std::min(_musicVolume, volume.value_or(_musicVolume)));
  });
}

void AudioManager::StopUIAudio(const Source& source) {
  if (source && source->isPlaying()) source->Stop();
}

// Neither the effect switch nor the effect volume applies here; the volume is used as given.
void AudioManager::PlaySystemSound(const std::string& assetName, float volume) {
  GetAudioClip(assetName, [this, volume](const Clip& clip) {
    AudioSource& source = GetAudioSource(AudioType::SystemSound);
    source.playOnLoad = false;
    PlayOn(source, clip, volume);
  });
}

void AudioManager::AddSceneAudioSource(const Source& source) {
  if (!source || IsSceneSource(source)) return;
  // Sweeps out destroyed sources once the set has doubled since the last sweep, so that adding
  // stays cheap. If 8 were left then, the next sweep comes at 16; if none were left, the next add
  // sweeps again.
  if (_sceneAudioSourceList.size() >= 2 * _sweptSceneSources) RemoveSceneAudioSource(nullptr);
  source->volume = _musicBgVolume;
  _sceneAudioSourceList.insert(source);
}

// A null source asks for a sweep of the empty references instead of the removal of one source.
void AudioManager::RemoveSceneAudioSource(const Source& source) {
  if (source) {
    _sceneAudioSourceList.erase(source);
  } else {
    std::erase_if(_sceneAudioSourceList, std::logical_not());
    _sweptSceneSources = _sceneAudioSourceList.size();
  }
}

void AudioManager::PlaySceneAudio(const Source& source) {
  // Sources that were not registered through AddSceneAudioSource are ignored, as is null.
  if (!IsSceneSource(source)) return;
  source->SetEnabled(true);
  source->volume = _musicBgVolume;
  source->Play();
}

void AudioManager::StopSceneAudio(const Source& source) {
  if (IsSceneSource(source)) StopUIAudio(source);
}

void AudioManager::StopAllMusicAndSound() {
  // A second stop must not get further: it would remember the muted 0 as the volume to return to.
  // With 0.8 in force, the first call remembers 0.8 and mutes, and the next one returns here.
  if (std::exchange(_isStopMusicAndSound, true)) return;
  _curMusicVolume = _musicVolume;
  _curBgMusicVolume = _musicBgVolume;
  // Muting leaves the sources playing, so after a resume they are heard from where they have got
  // to.
  SetVolume(0);
  SetBgVolume(0);
  LogVolumes("StopAllMusicAndSound", _curMusicVolume, _curBgMusicVolume);
}

void AudioManager::ResumeAllMusicAndSound() {
  _isStopMusicAndSound = false;
  SetVolume(_curMusicVolume);
  SetBgVolume(_curBgMusicVolume);
  LogVolumes("ResumeAllMusicAndSound", _musicVolume, _musicBgVolume);
}

// A destroyed clip that stays in the cache makes GetAudioClip do nothing for its name, so this has
// to run after an unload before that name can be loaded again.
void AudioManager::RemoveUnloadedAudioClips() {
  std::erase_if(_audioClipDic, [](const auto& entry) { return !engine::IsAlive(entry.second); });
}

void AudioManager::GetAudioClip(const std::string& assetName, std::function<void(const Clip&)> use) {
  if (const auto cached = _audioClipDic.find(assetName); cached != _audioClipDic.end()) {
    if (const Clip clip = cached->second; engine::IsAlive(clip)) use(clip);
    return;
  }
  // The load can outlast the manager, so the callback holds a reference that it can test instead
  // of a bare pointer.
  const auto onLoaded = [self = engine::Ref(this), assetName, use = std::move(use)](const Clip& clip) {
    if (!self || !clip) return;
    // Two requests for one name may both be loading. The first to finish fills the cache, the
    // second leaves that entry alone, and both then run their own `use` with the cached clip.
    self->_audioClipDic.try_emplace(assetName, clip);
    self->GetAudioClip(assetName, use);
  };
  Core::LoadMainObject<engine::AudioClip>(Core::Asset::AssetType::Audio, assetName, onLoaded);
}

bool AudioManager::IsSceneSource(const Source& source) const {
  return source && _sceneAudioSourceList.contains(source);
}

void AudioManager::PlayOn(AudioSource& source, const Clip& clip, float volume) {
  source.SetClip(clip);
  // Set before Play, so the clip does not start at the volume of the one before it.
  source.volume = volume;
  source.Play();
}
