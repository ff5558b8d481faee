/*
 * Prepares the video first, starts it when it is ready, and reveals the image once it plays. The
 * node must already have a video player and a raw image.
 */
#include "scene/effects/play_video_on_ui.h"

#include "engine/world/node.h"

namespace Game::Video {

using namespace engine;

void PlayVideoOnUI::OnStart() {
  videoPlayer = node().GetComponent<VideoPlayer>();
  rawImg = node().GetComponent<RawImage>();
  rawImg->SetColor(Color::Clear());

  AudioSource& speaker = node().AddComponent<AudioSource>();
  // Neither may start by itself, since playback begins in the callback below.
  speaker.playOnLoad = videoPlayer->playOnLoad = false;
  speaker.Pause();
  videoPlayer->audioSource = speaker;
  // Added before Prepare is called, so that the event cannot be missed.
  videoPlayer->onPrepared.Add([](VideoPlayer& player) { player.Play(); });
  videoPlayer->Prepare();
}

void PlayVideoOnUI::OnUpdate() {
  // `isPlayReady` makes the reveal happen only once.
  if (isPlayReady || !rawImg || !videoPlayer || !videoPlayer->isPlaying()) return;
  rawImg->SetColor(Color::White());
  rawImg->SetTexture(videoPlayer->texture());
  isPlayReady = true;
}

}  // namespace Game::Video
