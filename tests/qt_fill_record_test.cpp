// SPDX-License-Identifier: GPL-3.0-or-later
// A repeated fill paints only what was drawn over its area since; anything it cannot vouch for
// is painted whole.
#include "platform/qt/qt_fill_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace vel {
namespace {

const QRect kBand(100, 800, 1200, 60);
const QRgb kWhite = qRgb(255, 255, 255), kBlue = qRgb(0, 0, 128);

TEST(FillRecord, ARepeatedFillPaintsOnlyWhatWasDrawnOverSince) {
  const struct {
    const char* what;
    std::function<void(FillRecord&)> since;  // after kBand was filled white
    QRect area;
    QRgb colour;
    QRect expected;
  } cases[] = {
      {"nothing drawn", [](FillRecord&) {}, kBand, kWhite, QRect()},
      {"a box drawn inside", [](FillRecord& r) { r.DrawnOver(QRect(500, 810, 80, 20)); }, kBand,
       kWhite, QRect(500, 810, 80, 20)},
      {"two marks: their bounds",
       [](FillRecord& r) {
         r.DrawnOver(QRect(500, 810, 80, 20));
         r.DrawnOver(QRect(300, 700, 6, 130));  // a line reaching into the band from above
       },
       kBand, kWhite, QRect(QPoint(300, 800), QPoint(579, 829))},
      {"drawn only outside", [](FillRecord& r) { r.DrawnOver(QRect(0, 0, 50, 50)); }, kBand, kWhite,
       QRect()},
      {"another colour", [](FillRecord&) {}, kBand, kBlue, kBand},
      {"another area", [](FillRecord&) {}, kBand.adjusted(0, 0, 1, 0), kWhite,
       kBand.adjusted(0, 0, 1, 0)},
      {"the image cleared", [](FillRecord& r) { r.Forget(); }, kBand, kWhite, kBand},
      {"filled over in another colour, then white again",
       [](FillRecord& r) {
         r.DrawnOver(QRect(600, 820, 40, 10));  // what the blue fill painted
         r.Filled(QRect(600, 820, 40, 10), kBlue);
       },
       kBand, kWhite, QRect(600, 820, 40, 10)},
      {"filled whole again in white", [](FillRecord& r) { r.Filled(kBand, kWhite); }, kBand, kWhite,
       QRect()},
      {"a larger white fill over it",
       [](FillRecord& r) { r.Filled(QRect(0, 0, 2000, 1000), kWhite); }, kBand, kWhite,
       kBand},  // forgotten: the larger fill is what is known now
  };
  for (const auto& c : cases) {
    FillRecord record;
    record.Filled(kBand, kWhite);
    c.since(record);
    EXPECT_EQ(record.MayChange(c.area, c.colour), c.expected) << c.what;
  }
}

TEST(FillRecord, AFillMakesItsAreaKnownAgain) {
  FillRecord record;
  EXPECT_EQ(record.MayChange(kBand, kWhite), kBand) << "never filled";
  record.Filled(kBand, kWhite);
  record.DrawnOver(QRect(500, 810, 80, 20));
  EXPECT_EQ(record.MayChange(kBand, kWhite), QRect(500, 810, 80, 20));
  record.DrawnOver(QRect(500, 810, 80, 20));  // the fill painting that part
  record.Filled(kBand, kWhite);
  EXPECT_EQ(record.MayChange(kBand, kWhite), QRect());
}

TEST(FillRecord, OnlyTheLatestFewFillsAreKept) {
  FillRecord record;
  for (int i = 0; i < 5; ++i) record.Filled(QRect(10 * i, 0, 5, 5), kWhite);
  EXPECT_EQ(record.MayChange(QRect(0, 0, 5, 5), kWhite), QRect(0, 0, 5, 5)) << "the oldest";
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(record.MayChange(QRect(10 * i, 0, 5, 5), kWhite), QRect()) << i;
  }
}

}  // namespace
}  // namespace vel
