/*
 * Starts a clip by setting a fresh playhead, then moves it on each update, poses the nodes and
 * makes the calls of the events it passed.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animated.h"

namespace engine {

bool ClipPlayer::Play(std::string_view name) {
  for (const auto& other : clips) {
    if (other && other->name == name) return Begin(other);
  }
  return clip && clip->name == name && Begin(clip);
}

void ClipPlayer::Stop() {
  playing_ = nullptr;
  rig_.LetGo();
}

void ClipPlayer::Update(float seconds) {
  // Holds on to the clip for the whole update, because Stop below drops `playing_` while `calls_`
  // still points to strings in the clip's events.
  const std::shared_ptr<AnimationClip> shown = playing_;
  if (!shown) return;
  head_.Advance(shown->length > 0 ? static_cast<double>(seconds) * speed / shown->length : 1);
  head_.CollectCalls(shown->events, shown->length, calls_);
  rig_.Add(node(), shown, head_.phase(), 1);
  rig_.EndLayer(1);
  rig_.Apply();
  if (head_.finished()) Stop();
  // Comes after Stop, so that a call which starts another clip isn't undone by the end of this
  // one.
  MakeCalls(node(), calls_);
}

void ClipPlayer::OnEnable() {
  awaitingLoad_ = false;
  animated_.Join(State<Animated<ClipPlayer, Phase::Animation>>(), *this);
  if (playOnLoad && !playing_) Play();
}

void ClipPlayer::OnDisable() {
  animated_.Leave();
  Stop();
}

bool ClipPlayer::Begin(const std::shared_ptr<AnimationClip>& chosen) {
  if (!IsAlive(chosen)) return false;
  if (std::exchange(playing_, chosen) != chosen) head_ = {0, loop};
  return true;
}

}  // namespace engine
