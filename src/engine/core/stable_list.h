#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The things that get a call every frame, in the order they joined. Joining and leaving take constant time and are
/// allowed at any moment: a pass skips whatever has left, and leaves whatever joins meanwhile to the next pass.
template <class T>
class StableList {
 public:
  /// A place in one list, kept by the member. It leaves the list when it is destroyed.
  class Membership {
   public:
    Membership() = default;
    Membership(const Membership&) = delete;
    Membership& operator=(const Membership&) = delete;
    ~Membership() { Leave(); }

    bool joined() const { return list_ != nullptr; }

    void Join(StableList& list, T& member) {
      if (list_) return;
      list_ = &list;
      index_ = list.entries_.size();
      list.entries_.push_back({&member, this});
    }

    void Leave() {
      if (!list_) return;
      list_->entries_[index_] = {};
      ++list_->holes_;
      list_ = nullptr;
    }

   private:
    friend class StableList;
    StableList* list_ = nullptr;
    std::size_t index_ = 0;
  };

  StableList() = default;
  StableList(const StableList&) = delete;
  StableList& operator=(const StableList&) = delete;
  ~StableList() {
    for (const Entry& entry : entries_) {
      if (entry.membership) entry.membership->list_ = nullptr;
    }
  }

  std::size_t size() const { return entries_.size() - holes_; }
  bool empty() const { return size() == 0; }

  template <class Visit>
  void ForEach(Visit&& visit) {
    if (passes_ == 0 && holes_ > 0) CloseHoles();
    const Pass pass(passes_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (i + kAhead < count) __builtin_prefetch(entries_[i + kAhead].member);
      if (T* member = entries_[i].member) visit(*member);
    }
  }

 private:
  /// Members lie apart in memory: the one this many places on starts loading while this one is visited.
  static constexpr std::size_t kAhead = 2;

  struct Entry {
    T* member = nullptr;
    Membership* membership = nullptr;
  };
  struct Pass {
    explicit Pass(int& passes) : count(passes) { ++count; }
    ~Pass() { --count; }
    int& count;
  };

  void CloseHoles() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].membership->index_ = i;
    holes_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  int passes_ = 0;
};

}  // namespace engine
