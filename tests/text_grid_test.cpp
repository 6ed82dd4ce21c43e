// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_grid.h"

#include <gtest/gtest.h>

#include "platform/recording/recording_surface.h"

namespace vel {
namespace {

// Fixture whose recording surface measures text by a fixed table, so each expected position can be
// worked out by hand from the 8 by 14 pixel cell the expected logs show.
class TextGrid : public ::testing::Test {
 protected:
  TextGrid() {
    // Widths that the layout's examples are worked out with.
    surface.textWidth = [](const std::string& text, const FontSpec&) {
      if (text == "High") return 26.0;
      if (text == "Birth Date:") return 60.0;
      // Any other text is 8 pixels a character, one cell each: "CHANGE DATES" is 96.
      return 8.0 * static_cast<double>(text.size());
    };
  }
  RecordingSurface surface;
};

TEST_F(TextGrid, PrintsLandOnTheirCells) {
  struct Case {
    const char* how;
    Palette colour;
    double row, col;
    const char* text;
    const char* logged;
  };
  // Cells count from 1, so row 19.25, col 61 gives y 18.25 * 14 = 255.5 and x 60 * 8 = 480. Right
  // alignment ends the text at the cell's left edge: "High" at col 5 starts at 32 - 26 = 6.
  // Centring centres it there: "Birth Date:" at col 70 starts at 552 - 30 = 522.
  const Case cases[] = {
      {"at", Palette::White, 1, 1, "abc", "PrintText 0 0 c15 \"abc\""},
      {"right", Palette::Black, 6, 5, "High", "PrintText 6 70 c0 \"High\""},
      {"centre", Palette::Yellow, 2, 70, "Birth Date:", "PrintText 522 14 c14 \"Birth Date:\""},
      {"at", Palette::Cyan, 19.25, 61, "Small", "PrintText 480 255.5 c11 \"Small\""},
      {"at", Palette::Yellow, 24.75, 9, "Start: ", "PrintText 64 332.5 c14 \"Start: \""},
      {"centre", Palette::Yellow, 7.75, 40.5, "CHANGE DATES",
       "PrintText 268 94.5 c14 \"CHANGE DATES\""},
      {"at", Palette::White, 10, 41.5, ",", "PrintText 324 126 c15 \",\""},
  };
  for (const Case& c : cases) {
    surface.log.clear();
    const std::string how = c.how;
    if (how == "at") PrintAtCell(surface, c.colour, c.row, c.col, c.text);
    if (how == "right") PrintRightAtCell(surface, c.colour, c.row, c.col, c.text);
    if (how == "centre") PrintCentredAtCell(surface, c.colour, c.row, c.col, c.text);
    ASSERT_EQ(surface.log.size(), 1u);
    // Only the start of the logged line is compared, so whatever the log adds after the text does
    // not matter.
    EXPECT_EQ(surface.log[0].substr(0, std::string(c.logged).size()), c.logged);
  }
}

TEST_F(TextGrid, APrintLeavesItsColourAndPositionForTheNextText) {
  PrintAtCell(surface, Palette::White, 1, 1, "Start: ");
  EXPECT_EQ(surface.ForeColor(), PaletteColor(Palette::White));
  // The 7 characters of "Start: " at 8 pixels each move x to 56, while y stays on the row.
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 56);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
  surface.PrintText("Jan 5, 1990");
  EXPECT_EQ(surface.log.back(), "PrintText 56 0 c15 \"Jan 5, 1990\" 10");
}

TEST_F(TextGrid, ShadowBoxDrawsShadowBoxAndWideBorderThenLeavesWidthOne) {
  surface.SetLineWidth(2);
  DrawShadowBox(surface, Palette::DarkRed, Palette::Yellow, 8, 55, 9, 19);
  // Row 8, col 55, 9 rows by 19 columns spans 432..584 by 98..224; the shadow, filled first, is
  // the same size shifted one cell right and down (8, 14).
  const std::vector<std::string> expected = {
      "FillRect 440 112 592 238 c8",
      "FillRect 432 98 584 224 c14",
      "DrawRect 432 98 584 224 c4 w2",
  };
  EXPECT_EQ(surface.log, expected);
  // The border is logged at width 2, and the surface is left at width one afterwards.
  EXPECT_EQ(surface.LineWidth(), 1);
}

TEST_F(TextGrid, BoxesOfTheScreens) {
  struct Case {
    Palette border, fill;
    double row, col, rows, cols;
    const char* shadow;
    const char* box;
  };
  const Case cases[] = {
      {Palette::Red, Palette::DarkBlue, 3, 10, 21, 62, "FillRect 80 42 576 336 c8",
       "FillRect 72 28 568 322 c1"},
      {Palette::Red, Palette::DarkBlue, 7, 31, 11, 19, "FillRect 248 98 400 252 c8",
       "FillRect 240 84 392 238 c1"},
  };
  for (const Case& c : cases) {
    surface.log.clear();
    DrawShadowBox(surface, c.border, c.fill, c.row, c.col, c.rows, c.cols);
    EXPECT_EQ(surface.log.at(0), c.shadow);
    EXPECT_EQ(surface.log.at(1), c.box);
  }
}

TEST_F(TextGrid, EraseBoxUsesWhateverBackgroundTheSurfaceHas) {
  struct Case {
    double row, col, rows, cols;
    const char* logged;
  };
  // The erased area reaches 2 pixels above and left of the box, 18 right and 30 below it: row 8,
  // col 55, 13 rows by 19 columns is 432..584 by 98..280, so 430..602 by 96..310.
  const Case cases[] = {
      {1, 5, 25, 70, "FillRect 30 -2 610 380"},
      {1, 30, 25, 49, "FillRect 230 -2 642 380"},
      {8, 55, 13, 19, "FillRect 430 96 602 310"},
  };
  surface.SetBackColor(Rgb{255, 255, 224});
  for (const Case& c : cases) {
    surface.log.clear();
    EraseBox(surface, c.row, c.col, c.rows, c.cols);
    EXPECT_EQ(surface.log, std::vector<std::string>{std::string(c.logged) + " rgb(255,255,224)"});
  }
  // With a palette colour as background, the fill is logged by its palette number instead of its
  // rgb value.
  surface.SetBackColor(PaletteColor(Palette::White));
  surface.log.clear();
  EraseBox(surface, 8, 55, 13, 19);
  EXPECT_EQ(surface.log.back(), "FillRect 430 96 602 310 c15");
}

}  // namespace
}  // namespace vel
