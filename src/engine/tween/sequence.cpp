#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"

namespace engine {

Sequence::Sequence()
    : Tween(
          0, [this](Tween&) { return Begin(); }, Ease::Linear) {}

Tween::Motion Sequence::Begin() {
  // Sorted once, when the parts are all in: inserting each in its place cost as many moves as there were parts.
  std::ranges::stable_sort(entries_, {}, &Entry::time);
  return [this](float t, int) { PlayTo(t * duration_); };
}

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
  entries_.push_back({time, Share(tween)});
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
  if (time < played_) {
    PlayBackTo(time);
  } else {
    PlayOnTo(time);
  }
  played_ = time;
}

void Sequence::PlayOnTo(float time) {
  // Those in order of place: the running ones all lie before the first that has not started.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Tween& tween = *entries_[running_[i]].tween;
    if (!killed_) tween.Seek(tween.elapsed_ = std::max(time - entries_[running_[i]].time, 0.f));
    if (Sort(running_[i])) running_[kept++] = running_[i];
  }
  running_.resize(kept);
  for (; started_ < entries_.size() && !killed_ && time >= entries_[started_].time; ++started_) {
    Tween& tween = *entries_[started_].tween;
    tween.Seek(tween.elapsed_ = time - entries_[started_].time);
    if (Sort(started_)) running_.push_back(started_);
  }
}

void Sequence::PlayBackTo(float time) {
  const auto reached = static_cast<std::size_t>(
      std::ranges::partition_point(entries_, [time](const Entry& entry) { return time >= entry.time; }) -
      entries_.begin());
  // What a part shows changes only while it runs, when it opens again, or when the sequence runs out of its start.
  std::vector<std::size_t> visits = running_;
  while (!ended_.empty() && ended_.front().first > time) {
    std::ranges::pop_heap(ended_);
    const auto [end, place] = ended_.back();
    ended_.pop_back();
    if (entries_[place].ended && entries_[place].end == end) visits.push_back(place);
  }
  for (std::size_t i = std::min(reached, started_); i < std::max(reached, started_); ++i) visits.push_back(i);
  std::ranges::sort(visits);
  visits.erase(std::ranges::unique(visits).begin(), visits.end());

  for (const std::size_t i : visits) {
    if (killed_) break;
    const float start = entries_[i].time;
    Tween& tween = *entries_[i].tween;
    // One that lies ahead is left alone, unless the sequence has just run backward out of it.
    if (time >= start || tween.elapsed_ > 0) tween.Seek(tween.elapsed_ = std::max(time - start, 0.f));
  }
  running_.clear();
  for (const std::size_t i : visits) {
    Reopen(i);
    if (i < reached && Sort(i)) running_.push_back(i);
  }
  started_ = reached;
}

bool Sequence::Sort(std::size_t place) {
  Entry& entry = entries_[place];
  const Tween& tween = *entry.tween;
  if (tween.killed_) return false;
  if (!tween.completed_) return true;
  // A little past its nominal end, which the slack of a completion and the rounding of the times keep it within.
  const double end = entry.time + tween.delay_ + static_cast<double>(tween.duration_) * tween.loops_;
  entry.end = end + 1e-6 * (1 + std::abs(end));
  entry.ended = true;
  ended_.emplace_back(entry.end, place);
  std::ranges::push_heap(ended_);
  return false;
}

void Sequence::Reopen(std::size_t place) { entries_[place].ended = false; }

void Sequence::Rewind() {
  running_.clear();
  ended_.clear();
  started_ = 0;
  played_ = 0;
}

void Sequence::OnNextLoop() {
  PlayTo(duration_);
  for (Entry& entry : entries_) {
    entry.ended = false;
    entry.tween->completed_ = false;
    entry.tween->elapsed_ = 0;
  }
  Rewind();
}

void Sequence::Release() {
  Rewind();
  for (const Entry& entry : std::exchange(entries_, {})) entry.tween->Kill();
  Tween::Release();
}

}  // namespace engine
