#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Notes = Event<std::string&>;

Notes::Listener Note(const char* text) {
  return [text](std::string& out) { out += text; };
}

std::string Fire(const Notes& event) {
  std::string out;
  event(out);
  return out;
}

TEST(Event, AFiringCallsTheListenersThatWereThereWhenItBegan) {
  struct Case {
    const char* what;
    std::function<void(std::unique_ptr<Notes>&, const Notes::Listener& a, const Notes::Listener& b)> change;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"adds one", [](auto& event, auto&, auto&) { event->Add(Note("+")); }, "ab", "ab+"},
      {"removes a later one", [](auto& event, auto&, auto& b) { event->Remove(b); }, "ab", "a"},
      {"removes itself", [](auto& event, auto& a, auto&) { event->Remove(a); }, "ab", "b"},
      {"clears", [](auto& event, auto&, auto&) { event->Clear(); }, "ab", ""},
      {"removes and adds back", [](auto& event, auto&, auto& b) { event->Remove(b), event->Add(b); }, "ab", "ab"},
      {"fires again",
       [](auto& event, auto&, auto&) {
         std::string inner;
         event->Add(Note("+"));
         (*event)(inner);
         EXPECT_EQ(inner, "ab+");
       },
       "ab", "ab+"},
      {"destroys it", [](auto& event, auto&, auto&) { event.reset(); }, "ab", nullptr},
  };
  for (const Case& test : cases) {
    auto event = std::make_unique<Notes>();
    bool changed = false;
    const Notes::Listener b = Note("b");
    Notes::Listener a;
    a = [&, self = &a](std::string& out) {
      out += "a";
      if (!std::exchange(changed, true)) test.change(event, *self, b);
    };
    event->Add(a);
    event->Add(b);
    std::string out;
    (*event)(out);
    EXPECT_EQ(out, test.first) << test.what;
    if (test.second) {
      EXPECT_EQ(Fire(*event), test.second) << test.what;
    }
  }
}

TEST(Event, RemovingTakesEveryEqualEntryAndKeepsTheOrderOfTheRest) {
  Notes event;
  const Notes::Listener a = Note("a"), b = Note("b"), c = Note("c");
  for (const auto& listener : {a, b, a, c, a}) event.Add(listener);
  event.Add(nullptr);
  EXPECT_EQ(Fire(event), "abaca");
  event.Remove(a);
  EXPECT_EQ(Fire(event), "bc");
  EXPECT_EQ(event.listeners().size(), 2u);

  Notes copy = event;
  copy.Add(a);
  Notes shared;
  shared.Share(event);
  shared.Remove(b);
  EXPECT_EQ(Fire(event), "c");
  EXPECT_EQ(Fire(copy), "bca");
  shared.Remove(c);
  EXPECT_TRUE(event.empty());
}

// Each change of the list used to copy the whole of it, so that this many took minutes.
TEST(Event, ManyListenersComeAndGoInTimeInProportionToTheirCount) {
  constexpr int kCount = 200'000;
  Event<int&> event;
  std::vector<Event<int&>::Listener> listeners;
  for (int i = 0; i < kCount; ++i) listeners.emplace_back([](int& calls) { ++calls; });
  for (const auto& listener : listeners) event.Add(listener);
  int calls = 0;
  event(calls);
  EXPECT_EQ(calls, kCount);
  for (int i = 0; i < kCount; i += 2) event.Remove(listeners[i]);
  calls = 0;
  event(calls);
  EXPECT_EQ(calls, kCount / 2);
  for (int i = 1; i < kCount; i += 2) event.Remove(listeners[i]);
  EXPECT_TRUE(event.empty());
}

}  // namespace
}  // namespace engine
