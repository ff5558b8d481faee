#include "engine/tween/tweener.h"

#include <algorithm>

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
  for (const auto& tween : tweens_) {
    if (tween) tween->killed_ = true;
  }
}

Tween& Tweener::Add(std::shared_ptr<Tween> tween, const Ref<Object>& subject) {
  tween->subject_ = subject.lifetime();
  Retarget(*tween, subject.lifetime());
  tween->place_ = tweens_.size();
  free_.push_back(tween.get());
  return *tweens_.emplace_back(std::move(tween));
}

std::vector<Tween*> Tweener::Of(const Ref<Object>& target) const {
  std::vector<Tween*> active;
  if (const auto found = byTarget_.find(target.lifetime().key()); found != byTarget_.end()) {
    std::ranges::copy_if(found->second.tweens, std::back_inserter(active), [](Tween* tween) { return tween; });
  }
  return active;
}

void Tweener::Retarget(Tween& tween, Lifetime target) {
  Untarget(tween);
  tween.target_ = std::move(target);
  if (!tween.target_.key()) return;
  Targeted& targeted = byTarget_[tween.target_.key()];
  tween.targetPlace_ = targeted.tweens.size();
  targeted.tweens.push_back(&tween);
}

void Tweener::Untarget(Tween& tween) {
  const auto found = byTarget_.find(tween.target_.key());
  if (found == byTarget_.end()) return;
  Targeted& targeted = found->second;
  targeted.tweens[tween.targetPlace_] = nullptr;
  if (++targeted.holes == targeted.tweens.size()) {
    byTarget_.erase(found);
  } else if (targeted.holes * 2 > targeted.tweens.size()) {
    std::erase(targeted.tweens, nullptr);
    targeted.holes = 0;
    for (std::size_t place = 0; place < targeted.tweens.size(); ++place) targeted.tweens[place]->targetPlace_ = place;
  }
}

void Tweener::Killed(Tween& tween) {
  if (tween.place_ < tweens_.size() && tweens_[tween.place_].get() == &tween) killed_.push_back(&tween);
}

void Tweener::Advance(UpdateType type) {
  const Clock& clock = Time();
  const float scaled = clock.deltaTime();
  const float unscaled = type == UpdateType::Fixed ? scaled : clock.unscaledDeltaTime();
  // A tween that a callback makes lies beyond the count, and so waits for the next turn.
  for (std::size_t i = 0, count = free_.size(); i < count; ++i) {
    Tween& tween = *free_[i];
    if (tween.updateType_ != type || tween.nested_ || !tween.isPlaying()) continue;
    tween.elapsed_ += tween.unscaled_ ? unscaled : scaled;
    tween.Seek(tween.elapsed_);
  }
}

void Tweener::Sweep() {
  // A tween in a sequence is killed for a lost target when the sequence comes to it, or with the sequence.
  for (Tween* tween : free_) {
    if (tween->Orphaned()) tween->Kill();
  }
  std::vector<std::shared_ptr<Tween>> doomed;
  // By index, since letting go of a callback runs destructors, which may make and kill tweens.
  for (std::size_t i = 0; i < killed_.size(); ++i) {
    Tween& tween = *killed_[i];
    tween.Release();
    doomed.push_back(std::exchange(tweens_[tween.place_], nullptr));
    ++holes_;
  }
  killed_.clear();
  std::erase_if(free_, [](const Tween* tween) { return tween->killed_ || tween->nested_; });
  // Those that their destructors kill stay listed until the next sweep.
  doomed.clear();
  if (holes_ * 2 > tweens_.size()) CloseHoles();
}

void Tweener::CloseHoles() {
  std::erase(tweens_, nullptr);
  holes_ = 0;
  for (std::size_t place = 0; place < tweens_.size(); ++place) tweens_[place]->place_ = place;
}

}  // namespace engine
