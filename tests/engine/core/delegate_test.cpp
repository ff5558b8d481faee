#include "engine/core/delegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using Listeners = Delegate<std::string&>;

Listeners::Function Append(const char* text) {
  return [text](std::string& out) { out += text; };
}

std::string Fire(const Listeners& delegate) {
  std::string out;
  delegate(out);
  return out;
}

TEST(Delegate, JoinsListsAndTakesAwayTheLastRunOfAPart) {
  const Listeners a = Append("a"), b = Append("b");
  Listeners all = a + b + a + b;
  EXPECT_EQ(Fire(all), "abab");

  all -= a + b;
  EXPECT_EQ(Fire(all), "ab");
  all -= b;
  all -= b;  // no longer there: nothing happens
  EXPECT_EQ(Fire(all), "a");
  all -= a;
  EXPECT_TRUE(all.empty());
  EXPECT_EQ(Listeners(nullptr), Listeners(Listeners::Function()));
}

TEST(Delegate, AFiringCallsTheListThatWasThereWhenItBegan) {
  Listeners delegate;
  std::string out;
  delegate += Listeners::Function([&](std::string& text) {
    text += "1";
    delegate = nullptr;
  });
  delegate += Append("2");
  delegate(out);
  EXPECT_EQ(out, "12");
  EXPECT_TRUE(delegate.empty());
}

// A list that is changed at both ends, with repeated listeners, and loses most of them, so that its holes are closed
// many times over, calls them as a plain list of the same changes would.
TEST(Delegate, ChangesAtBothEndsKeepTheOrderOfAPlainList) {
  const char* names[] = {"a", "b", "c", "d", "e", "f", "g"};
  std::vector<Listeners> listeners;
  for (const char* name : names) listeners.emplace_back(Append(name));
  Listeners delegate;
  std::vector<std::size_t> model;
  std::uint32_t seed = 7;
  for (int step = 0; step < 3000; ++step) {
    seed = seed * 1664525u + 1013904223u;
    const std::size_t which = (seed >> 8) % listeners.size();
    switch ((seed >> 20) % 5) {
      case 0: delegate += listeners[which], model.push_back(which); break;
      case 1: delegate.Prepend(listeners[which]), model.insert(model.begin(), which); break;
      default:
        delegate -= listeners[which];
        if (const auto last = std::find(model.rbegin(), model.rend(), which); last != model.rend()) {
          model.erase(std::next(last).base());
        }
    }
    std::string expected;
    for (const std::size_t index : model) expected += names[index];
    ASSERT_EQ(Fire(delegate), expected) << "step " << step;
    ASSERT_EQ(delegate.size(), model.size());
  }
}

TEST(Delegate, AFiringSkipsWhatIsAddedAtEitherEndAndCallsWhatIsTakenAway) {
  Listeners delegate;
  const Listeners a = Append("a"), c = Append("c");
  const Listeners b = Listeners::Function([&](std::string& out) {
    out += "b";
    delegate.Prepend(Append("<"));
    delegate += Append(">");
    delegate -= c;
  });
  delegate += a + b + c;
  EXPECT_EQ(Fire(delegate), "abc");
  EXPECT_EQ(Fire(delegate), "<ab>");
}

// Adding at the head and taking away used to copy or look through the whole list, so that this many took minutes.
TEST(Delegate, ManyListenersComeAndGoAtBothEndsInTimeInProportionToTheirCount) {
  constexpr int kCount = 200'000;
  int calls = 0;
  std::vector<Listeners> listeners;
  for (int i = 0; i < kCount; ++i) listeners.emplace_back(Listeners::Function([&](std::string&) { ++calls; }));
  Listeners delegate;
  for (int i = 0; i < kCount; ++i) i % 2 ? delegate.Prepend(listeners[i]) : delegate += listeners[i];
  Fire(delegate);
  EXPECT_EQ(calls, kCount);
  for (int i = 0; i < kCount; i += 2) delegate -= listeners[i];
  calls = 0;
  Fire(delegate);
  EXPECT_EQ(calls, kCount / 2);
  for (int i = 1; i < kCount; i += 2) delegate -= listeners[i];
  EXPECT_TRUE(delegate.empty());
}

}  // namespace
}  // namespace engine
