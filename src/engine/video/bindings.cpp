/*
 * Describes the video clip and player types to the registry and installs the loader for their
 * files. The loader hands a file's name and bytes to VideoClip, whose constructor decodes the
 * first picture, so an undecodable file fails on loading and not on playing.
 */
#include "engine/video/bindings.h"

#include "engine/assets/loaders.h"
#include "engine/core/describe.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

std::shared_ptr<Resource> LoadClip(const ResourceFile& file) {
  return std::make_shared<VideoClip>(file.name, file.bytes);
}

}  // namespace

void RegisterVideoTypes(Types& types) {
  types.Class<VideoClip, Resource>("Engine.VideoClip")
      .Property("width", &VideoClip::width)
      .Property("height", &VideoClip::height);
  // One loader serves all three extensions.
  for (const char* extension : {".mp4", ".webm", ".avi"}) RegisterLoader({extension, LoadClip});

  // Writing `clip` goes through SetClip, so it also stops playback. `playOnLoad`, `loop` and
  // `audioSource` are plain fields that the player reads when it needs them.
  types.Component<VideoPlayer>("Engine.VideoPlayer")
      .Member("clip", &VideoPlayer::clip, &VideoPlayer::SetClip)
      .Member("playOnLoad", &VideoPlayer::playOnLoad)
      .Member("loop", &VideoPlayer::loop)
      .Member("audioSource", &VideoPlayer::audioSource)
      .Property("texture", &VideoPlayer::texture)
      .Property("isPrepared", &VideoPlayer::isPrepared)
      .Property("isPlaying", &VideoPlayer::isPlaying)
      .Property("time", &VideoPlayer::time)
      .Event("onPrepared", &VideoPlayer::onPrepared)
      .Event("onEnded", &VideoPlayer::onEnded)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace engine
