/*
 * Keeps the wish to play in a flag apart from the clip player, so a request on an inactive node
 * starts the clip at the next enable.
 */
#include "ui/tween/ui_animation.h"

namespace UI {

void UIAnimation::OnCreate() {
  animation_ = node().GetComponent<engine::ClipPlayer>();
  playing_ = animation_ && animation_->isPlaying();
}

void UIAnimation::OnEnable() {
  if (playing_ && animation_) animation_->Play();
}

void UIAnimation::Play() {
  if (playing_) return;
  playing_ = true;
  if (node().activeInHierarchy() && animation_) animation_->Play();
}

void UIAnimation::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (animation_) animation_->Stop();
}

}  // namespace UI
