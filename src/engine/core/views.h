#pragma once

#include <functional>

#include "engine/core/convert.h"
#include "engine/core/event.h"

namespace engine {

/// The scripts' live, 1-based view of a list that an object owns: `#list`, `list[i]`, `list[i] = v`, `Add`,
/// `RemoveAt`, `Clear`. Once the owner is destroyed every use is an error.
class ListView : public Object {
 public:
  virtual int Count() const = 0;
  virtual Value Get(int position) const = 0;
  virtual void Set(int position, const Value& item) = 0;
  virtual void Add(const Value& item) = 0;
  virtual void RemoveAt(int position) = 0;
  virtual void Clear() = 0;
};

template <class T>
class ListViewOf final : public ListView {
 public:
  ListViewOf(const Object& owner, std::vector<T>& list) : list_(&list, owner.lifetime()) {}

  int Count() const override { return static_cast<int>(list_->size()); }
  Value Get(int position) const override { return ToValue(At(*list_, position - 1LL)); }
  void Set(int position, const Value& item) override { At(*list_, position - 1LL) = Cast<T>(item); }
  void Add(const Value& item) override { list_->push_back(Cast<T>(item)); }
  void RemoveAt(int position) override {
    At(*list_, position - 1LL);
    list_->erase(list_->begin() + (position - 1));
  }
  void Clear() override { list_->clear(); }

 private:
  Ref<std::vector<T>> list_;
};

/// The scripts' view of an Event that an object owns.
class EventView : public Object {
 public:
  virtual void AddListener(const Value& function) = 0;
  virtual void RemoveListener(const Value& function) = 0;
  virtual void RemoveAllListeners() = 0;
  virtual void Invoke(Arguments arguments) = 0;
  /// The event's place, which tells one field from another while their owner lives; null once it is destroyed.
  virtual const void* identity() const = 0;
};

template <class... Args>
class EventViewOf final : public EventView {
 public:
  EventViewOf(const Object& owner, Event<Args...>& event) : event_(&event, owner.lifetime()) {}

  void AddListener(const Value& function) override { event_->Add(Cast<Listener>(function)); }
  void RemoveListener(const Value& function) override { event_->Remove(Cast<Listener>(function)); }
  void RemoveAllListeners() override { event_->Clear(); }
  void Invoke(Arguments arguments) override {
    Convert<Listener>::Call(Listener(*event_), arguments, std::index_sequence_for<Args...>());
  }
  Event<Args...>& event() const { return *event_; }
  const void* identity() const override { return event_.get(); }

 private:
  using Listener = typename Event<Args...>::Listener;

  Ref<Event<Args...>> event_;
};

}  // namespace engine
