// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers a part of the window holds: each is taken back by the part's ForgetHandlers,
// whatever part declares it, and one may replace itself while it runs.
#include <gtest/gtest.h>

#include "platform/forms.h"

namespace vel {
namespace {

// A part with handlers of its own besides a base part's, as a platform's part may have.
class Base : public HandlerHolder {
 public:
  HandlerSlot<void()> onFirst{*this};
};
class Derived : public Base {
 public:
  HandlerSlot<void(int)> onNumber{*this};
  HandlerSlot<bool()> onQuestion{*this};
};

TEST(HandlerSlot, ForgetHandlersTakesBackEveryHandlerOfThePart) {
  Derived part;
  int calls = 0;
  part.onFirst = [&calls] { ++calls; };
  part.onNumber = [&calls](int n) { calls += n; };
  part.onQuestion = [] { return true; };
  CallHandler(part.onFirst);
  CallHandler(part.onNumber, 10);
  EXPECT_EQ(calls, 11);
  EXPECT_TRUE(part.onQuestion());

  part.ForgetHandlers();
  EXPECT_FALSE(part.onFirst);
  EXPECT_FALSE(part.onNumber);
  EXPECT_FALSE(part.onQuestion);
  CallHandler(part.onFirst);  // runs nothing, and fails nothing
  CallHandler(part.onNumber, 10);
  EXPECT_EQ(calls, 11);
}

TEST(HandlerSlot, AHandlerMayReplaceItselfWhileItRuns) {
  Base part;
  std::vector<std::string> ran;
  part.onFirst = [&] {
    part.onFirst = [&ran] { ran.emplace_back("second"); };
    ran.emplace_back("first");  // its captures are still there after the replacement
  };
  CallHandler(part.onFirst);
  CallHandler(part.onFirst);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  part.onFirst = nullptr;
  EXPECT_FALSE(part.onFirst);
}

}  // namespace
}  // namespace vel
