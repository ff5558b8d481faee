#pragma once

#include "engine/video/video_player.h"
#include "engine/widgets/graphics/image.h"

namespace Game::Video {

/// Plays its node's video, with sound, on its node's raw image, which stays invisible until there is a picture.
class PlayVideoOnUI : public engine::Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RawImage> rawImg;
  bool isPlayReady = false;
};

}  // namespace Game::Video
