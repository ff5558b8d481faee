#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/tween/tweens.h"

namespace engine {

Sequence::Sequence()
    : Tween(
          0, [this](Tween&) { return [this](float t, int) { PlayTo(t * duration_); }; }, Ease::Linear) {}

Sequence& Sequence::Insert(float time, Tween& tween) {
  if (killed_ || motion_ || tween.nested_) return *this;
  // Within itself it would play itself without end, and the two would hold each other for ever.
  if (HeldBy(tween)) throw ArgumentError("a sequence cannot be put into itself, nor into one that it holds");
  time = time > 0 ? time : 0;
  tween.nested_ = true;
  tween.loops_ = std::max(tween.loops_, 1);
  entries_.insert(std::ranges::upper_bound(entries_, time, {}, &Entry::time), {time, Share(tween)});
  duration_ = std::max(duration_, time + tween.length());
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback<> callback) {
  return Insert(time, tween::Wait(nullptr, 0).OnComplete(std::move(callback)));
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return *this;
}

bool Sequence::HeldBy(const Tween& tween) const {
  // By a stack of its own, since a script can nest sequences deeper than the call stack.
  std::vector<const Tween*> open{&tween};
  while (!open.empty()) {
    const Tween* next = open.back();
    open.pop_back();
    if (next == this) return true;
    if (const auto* sequence = dynamic_cast<const Sequence*>(next)) {
      for (const Entry& entry : sequence->entries_) open.push_back(entry.tween.get());
    }
  }
  return false;
}

void Sequence::PlayTo(float time) {
  for (std::size_t i = 0; i < entries_.size() && !killed_; ++i) {
    const auto& [start, tween] = entries_[i];
    // One that lies ahead is left alone, unless the sequence has just run backward out of it.
    if (time >= start || tween->elapsed_ > 0) tween->Seek(tween->elapsed_ = std::max(time - start, 0.f));
  }
}

void Sequence::OnNextLoop() {
  PlayTo(duration_);
  for (const Entry& entry : entries_) {
    entry.tween->completed_ = false;
    entry.tween->elapsed_ = 0;
  }
}

void Sequence::Release() {
  for (const Entry& entry : std::exchange(entries_, {})) entry.tween->Kill();
  Tween::Release();
}

}  // namespace engine
