#include "engine/tween/tweener.h"

#include "engine/world/world.h"

namespace engine {

Tweener::Tweener() {
  World& world = World::Current();
  world.Schedule(Phase::FixedUpdate, [this] { Advance(UpdateType::Fixed); });
  world.Schedule(Phase::Tweens, [this] { Advance(UpdateType::Normal); });
  world.Schedule(Phase::LateUpdate, [this] { Advance(UpdateType::Late); });
  world.Schedule(Phase::Present, [this] { Sweep(); });
}

Tweener::~Tweener() {
  for (const auto& tween : tweens_) tween->killed_ = true;
}

Tween& Tweener::Add(std::shared_ptr<Tween> tween, const Ref<Object>& subject) {
  tween->subject_ = subject.lifetime();
  Retarget(*tween, subject.lifetime());
  return *tweens_.emplace_back(std::move(tween));
}

std::span<Tween* const> Tweener::Of(const Ref<Object>& target) const {
  const auto found = byTarget_.find(target.lifetime().key());
  return found == byTarget_.end() ? std::span<Tween* const>() : found->second;
}

void Tweener::Retarget(Tween& tween, Lifetime target) {
  if (const auto former = byTarget_.find(tween.target_.key()); former != byTarget_.end()) {
    std::erase(former->second, &tween);
    if (former->second.empty()) byTarget_.erase(former);
  }
  tween.target_ = std::move(target);
  if (tween.target_.key()) byTarget_[tween.target_.key()].push_back(&tween);
}

void Tweener::Advance(UpdateType type) {
  const Clock& clock = Time();
  const float scaled = clock.deltaTime();
  const float unscaled = type == UpdateType::Fixed ? scaled : clock.unscaledDeltaTime();
  // A tween that a callback makes lies beyond the count, and so waits for the next turn.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.updateType_ != type || tween.nested_ || !tween.isPlaying()) continue;
    tween.elapsed_ += tween.unscaled_ ? unscaled : scaled;
    tween.Seek(tween.elapsed_);
  }
}

void Tweener::Sweep() {
  // By index, since letting go of a callback runs destructors, which may make tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.Orphaned()) tween.Kill();
    if (!tween.killed_) continue;
    tween.Release();
    tweens_[i] = nullptr;
  }
  std::erase(tweens_, nullptr);
}

}  // namespace engine
