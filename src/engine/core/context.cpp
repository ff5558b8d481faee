#include "engine/core/context.h"

#include "engine/core/errors.h"

namespace engine {

Context::Context() {
  if (current_) throw InvalidOperationError("there is a world already");
  current_ = this;
}

Context::~Context() {
  ClearStates();
  current_ = nullptr;
}

void Context::ClearStates() {
  // One at a time, since a destructor may ask for another state, or even bring one back.
  while (!entries_.empty()) {
    const Entry youngest = std::move(entries_.back());
    entries_.pop_back();
    slots_[youngest.slot] = nullptr;
  }
}

std::size_t Context::NextSlot() {
  static std::size_t count = 0;
  return count++;
}

void Context::ThrowNoContext() { throw InvalidOperationError("there is no world"); }

void* Context::Add(std::size_t slot, Owner state) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  entries_.push_back({slot, std::move(state)});
  return slots_[slot];
}

}  // namespace engine
