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

// Taking listeners away in the order they came, as most callers do, leaves holes only before the listed ones at
// either end; with names added more than once the holes fall anywhere. Both keep the order of a plain list.
TEST(Delegate, TakingAwayInTheOrderOfAddingKeepsTheOrderOfAPlainList) {
  constexpr std::size_t kAdded = 300;
  for (const std::size_t names : {kAdded, std::size_t{5}}) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < names; ++i) texts.push_back(std::to_string(i) + ",");
    std::vector<Listeners> listeners;
    for (const std::string& text : texts) {
      listeners.emplace_back(Listeners::Function([&text](std::string& out) { out += text; }));
    }
    Listeners delegate;
    std::vector<std::size_t> model;
    for (std::size_t i = 0; i < kAdded; ++i) {
      if (i % 2) {
        delegate.Prepend(listeners[i % names]), model.insert(model.begin(), i % names);
      } else {
        delegate += listeners[i % names], model.push_back(i % names);
      }
    }
    for (std::size_t i = 0; i < kAdded; ++i) {
      delegate -= listeners[i % names];
      model.erase(std::next(std::find(model.rbegin(), model.rend(), i % names)).base());
      std::string expected;
      for (const std::size_t index : model) expected += texts[index];
      ASSERT_EQ(Fire(delegate), expected) << names << " names, " << i << " taken away";
    }
    EXPECT_TRUE(delegate.empty());
  }
}

// Copies share their list until one of them changes: a change never reaches the other, nor a firing of it.
TEST(Delegate, ACopyGoesItsOwnWayEvenWhileTheOtherFires) {
  const Listeners b = Append("b");
  Listeners copy;
  Listeners delegate = Listeners::Function([&](std::string& out) {
    out += "1";
    copy -= b;
    copy += Append("+");
  });
  delegate += b;
  copy = delegate;
  EXPECT_EQ(Fire(delegate), "1b");
  EXPECT_EQ(Fire(delegate), "1b");
  EXPECT_EQ(Fire(copy), "1++");
  EXPECT_EQ(Fire(copy), "1+++");
  EXPECT_EQ(Fire(delegate), "1b");
  EXPECT_NE(copy, delegate);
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
