// SPDX-License-Identifier: GPL-3.0-or-later
// The result of an operation that may fail: what it holds, and how it compares.
#include "base/result.h"

#include <gtest/gtest.h>

#include <string>

namespace vel {
namespace {

enum class Refusal { Cancelled, Broken };

TEST(Result, HoldsItsValueOrItsError) {
  const Result<int> five = 5;
  ASSERT_TRUE(five.ok());
  EXPECT_EQ(five.value(), 5);
  EXPECT_THROW(static_cast<void>(five.error()), std::bad_variant_access);

  const Result<int> none = Failure("no number");
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), "no number");
  EXPECT_THROW(static_cast<void>(none.value()), std::bad_variant_access);

  // A text value and a text error are told apart, also when the value is empty.
  const Result<std::string> empty = std::string();
  const Result<std::string> failed = Failure("");
  EXPECT_TRUE(empty.ok());
  EXPECT_FALSE(failed.ok());
  EXPECT_NE(empty, failed);
  EXPECT_EQ(empty, std::string());
  EXPECT_FALSE(failed == std::string()) << "a failure holds no value, not even an empty one";
}

TEST(Result, WithoutAValueSaysOnlyWhetherAndWhy) {
  const Result<void> done;
  EXPECT_TRUE(done.ok());
  EXPECT_THROW(static_cast<void>(done.error()), std::bad_optional_access);
  const Result<void> failed = Failure(std::string("the disk is full"));
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "the disk is full");
  EXPECT_EQ(failed, Result<void>(Failure("the disk is full")));
  EXPECT_NE(failed, Result<void>(Failure("the disk is read-only")));
  EXPECT_NE(failed, done);
}

TEST(Result, AnErrorOfItsOwnTypeKeepsWhatTheCallerSwitchesOn) {
  const Result<void, Refusal> cancelled = Failure(Refusal::Cancelled);
  ASSERT_FALSE(cancelled.ok());
  EXPECT_EQ(cancelled.error(), Refusal::Cancelled);
  using Refused = Result<void, Refusal>;
  EXPECT_NE(cancelled, Refused(Failure(Refusal::Broken)));
}

}  // namespace
}  // namespace vel
