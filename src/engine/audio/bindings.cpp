/*
 * Registers the audio classes under their "Engine." names and the sound files' extensions with the
 * loaders. The loader passes a file's name and bytes to AudioClip::Decode, and the rest binds
 * members straight to the C++ fields and methods.
 */
#include "engine/audio/bindings.h"

#include "engine/assets/loaders.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"

namespace engine {
namespace {

std::shared_ptr<Resource> LoadClip(const ResourceFile& file) { return AudioClip::Decode(file.name, file.bytes); }

}  // namespace

void RegisterAudioTypes(Types& types) {
  types.Class<AudioClip, Resource>("Engine.AudioClip").Property("length", &AudioClip::length);
  // One loader serves all four, since decoding gets the bytes and never the extension.
  for (const char* extension : {".wav", ".mp3", ".ogg", ".amr"}) RegisterLoader({extension, LoadClip});

  // The 1 beside PlayOneShot repeats the default of volumeScale, because a pointer to a method
  // does not carry default arguments.
  types.Component<AudioSource>("Engine.AudioSource")
      .Member("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Member("volume", &AudioSource::volume)
      .Member("pitch", &AudioSource::pitch)
      .Member("loop", &AudioSource::loop)
      .Member("mute", &AudioSource::mute)
      .Member("playOnLoad", &AudioSource::playOnLoad)
      .Member("spatialBlend", &AudioSource::spatialBlend)
      .Member("minDistance", &AudioSource::minDistance)
      .Member("maxDistance", &AudioSource::maxDistance)
      .Property("isPlaying", &AudioSource::isPlaying)
      .Property("time", &AudioSource::time)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed", &AudioSource::PlayDelayed)
      .Method("PlayOneShot", &AudioSource::PlayOneShot, {1})
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);

  // This volume is a field of the mixer, one value for all sources, and not of any listener.
  types.Component<AudioListener>("Engine.AudioListener").StaticState("volume", &Mixer::volume);
}

}  // namespace engine
