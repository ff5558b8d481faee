#include "engine/core/delegate.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace engine
