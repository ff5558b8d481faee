#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"

namespace engine {

Sequence::Sequence()
    : Tween(
          0, [this](Tween&) { return [this](float t, int) { PlayTo(t * duration_); }; }, Ease::Linear) {}

Sequence& Sequence::Insert(float time, Tween& tween) {
  if (killed_ || motion_ || tween.nested_) return *this;
  // Within itself it would play itself without end, and the two would hold each other for ever.
  const std::optional<int> below = LevelsBelow(tween);
  if (!below) throw ArgumentError("a sequence cannot be put into itself, nor into one that it holds");
  if (level_ + 1 + *below > kDeepestNesting) {
    throw ArgumentError(Format("sequences can be nested at most {0} deep", kDeepestNesting));
  }
  Renumber(tween, level_ + 1);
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

template <class T, class Visit>
bool Sequence::Walk(T& tween, Visit visit) {
  // By a stack of its own, since a script can make a tree of sequences deeper than the call stack.
  std::vector<std::pair<T*, int>> open{{&tween, 0}};
  while (!open.empty()) {
    const auto [next, depth] = open.back();
    open.pop_back();
    if (!visit(*next, depth)) return false;
    if (auto* sequence = dynamic_cast<std::conditional_t<std::is_const_v<T>, const Sequence, Sequence>*>(next)) {
      for (const Entry& entry : sequence->entries_) open.emplace_back(entry.tween.get(), depth + 1);
    }
  }
  return true;
}

std::optional<int> Sequence::LevelsBelow(const Tween& tween) const {
  int deepest = -1;
  const bool apart = Walk(tween, [&](const Tween& held, int depth) {
    if (dynamic_cast<const Sequence*>(&held)) deepest = std::max(deepest, depth);
    return &held != this;
  });
  return apart ? std::optional(deepest) : std::nullopt;
}

void Sequence::Renumber(Tween& tween, int level) {
  Walk(tween, [level](Tween& held, int depth) { return held.level_ = level + depth, true; });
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
