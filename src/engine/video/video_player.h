#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/media/video_decoder.h"
#include "engine/render/texture_2d.h"
#include "engine/video/video_clip.h"

namespace engine {

/// Plays a video into a texture, by the unscaled frame clock. Disabling it stops it, and so does a corrupt video,
/// with an error line.
class VideoPlayer : public Component {
 public:
  /// Whether it plays whenever it is enabled.
  bool playOnLoad = true;
  bool loop = false;
  /// Takes the video's sound as its clip. Without one the video is silent.
  Ref<AudioSource> audioSource;

  Event<VideoPlayer&> onPrepared;
  /// At the end of each pass.
  Event<VideoPlayer&> onEnded;

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  /// Stops it.
  void SetClip(std::shared_ptr<VideoClip> clip);
  /// Empty until it has first been prepared. It keeps the last picture after a stop.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  /// Has the first picture ready, and fires `onPrepared`, in the next late update.
  void Prepare() { preparing_ = !isPrepared(); }
  /// Prepares it first if need be. After the end it starts again.
  void Play();
  void Pause();
  /// Rewinds it, and leaves it unprepared.
  void Stop();

  bool isPrepared() const { return decoder_ != nullptr; }
  bool isPlaying() const { return playing_ && isPrepared(); }
  /// In seconds.
  float time() const { return static_cast<float>(time_); }

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

  /// Runs `step`, and says whether the video was sound.
  bool Decode(void (VideoPlayer::*step)());
  void Open();
  void Rewind();
  void Advance();
  void ShowPicture();
  AudioSource* speaker() const;

  std::shared_ptr<VideoClip> clip_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<AudioClip> sound_;
  double time_ = 0;
  bool preparing_ = false;
  bool playing_ = false;
};

}  // namespace engine
