/*
 * Drives a decoder from the late update. Prepare and Play raise flags, the next late update opens
 * the clip, and later ones show the picture for `time_` before adding the unscaled frame time.
 * Both steps run through Decode, which turns an Error into a stop and a log line.
 */
#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/world/clock.h"

namespace engine {

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  // Also cancels a Play that still waits to be prepared, so the new clip needs its own.
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::Play() {
  Prepare();
  playing_ = true;
  if (AudioSource* source = speaker()) source->UnPause();
}

void VideoPlayer::Pause() {
  playing_ = false;
  if (AudioSource* source = speaker()) source->Pause();
}

void VideoPlayer::Stop() {
  // Must come before `sound_` is dropped, since speaker() finds the source by it.
  if (AudioSource* source = speaker()) source->SetClip(nullptr);
  decoder_.reset();
  sound_.reset();
  time_ = 0;
  preparing_ = playing_ = false;
}

void VideoPlayer::OnEnable() {
  if (playOnLoad) Play();
}

void VideoPlayer::OnLateUpdate() {
  if (preparing_ && IsAlive(clip_)) {
    if (Decode(&VideoPlayer::Open)) onPrepared(*this);
  } else if (isPlaying() && Decode(&VideoPlayer::Advance) && decoder_->EndedBy(time_)) {
    // Set before the event, so that a handler's own Play or Stop has the last word.
    playing_ = loop;
    onEnded(*this);
  }
}

bool VideoPlayer::Decode(void (VideoPlayer::*step)()) {
  try {
    (this->*step)();
    return true;
  } catch (const Error& error) {
    Stop();
    LogError("video " + clip_->name + ": " + error.what());
    return false;
  }
}

void VideoPlayer::Open() {
  preparing_ = false;
  if (!IsAlive(texture_) || texture_->width() != clip_->width() || texture_->height() != clip_->height()) {
    texture_ = std::make_shared<Texture2D>(clip_->width(), clip_->height());
    texture_->wrap = TextureWrap::Clamp;
  }
  Rewind();
  ShowPicture();
}

void VideoPlayer::Rewind() {
  decoder_ = std::make_unique<VideoDecoder>(clip_->bytes());
  time_ = 0;
}

void VideoPlayer::Advance() {
  // The rewind waits for the next playing frame, so a finished video keeps its end time until
  // then.
  if (decoder_->EndedBy(time_)) Rewind();
  if (time_ == 0 && audioSource) {
    // Decoded on the first pass and kept for later ones until Stop.
    if (!sound_) sound_ = std::make_shared<AudioClip>(clip_->name, DecodeSound(clip_->bytes()));
    audioSource->SetClip(sound_);
    audioSource->Play();
  }
  ShowPicture();
  time_ += Time().unscaledDeltaTime();
}

void VideoPlayer::ShowPicture() {
  if (!decoder_->AdvanceTo(time_) || !texture_->alive()) return;
  // Scripts can hold the texture, and may have resized it.
  if (texture_->width() != decoder_->width() || texture_->height() != decoder_->height()) {
    texture_->Resize(decoder_->width(), decoder_->height());
  }
  decoder_->CopyPicture(std::as_writable_bytes(texture_->pixels()));
  texture_->Apply();
}

AudioSource* VideoPlayer::speaker() const {
  // Null once the source has been given another clip, so Pause and Stop leave that one alone.
  return sound_ && audioSource && audioSource->clip() == sound_ ? audioSource.get() : nullptr;
}

}  // namespace engine
