// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's delayed tool tips, driven by pointer movement and toolTipTimer's ticks.
#include "app/tool_tips.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace vel {
namespace {

using testing::AppFixture;

class ToolTips : public ::testing::Test, public AppFixture {
 protected:
  void SetUp() override { Start(); }
  void OverButton(int b) { window().ToolButtonAt(b).onPointerMove(); }
  void OverToolbar() { window().toolbar.onPointerMove(); }
  void OverSurface() { surface().onPointerMove(); }
  bool Tick() { return window().FindTimer("toolTipTimer").Tick(); }
  RecordingControl& Tip() { return window().Find("toolTipLabel"); }
  bool TimerOn() { return window().FindTimer("toolTipTimer").Enabled(); }
};

// On the 800 x 600 screen the window is 10800 twips wide: the tip's left edge is the button's
// left offset in twips x 640 / 10800, and its top one unit below the toolbar.
TEST_F(ToolTips, EachButtonsTipShowsAfterTheDelayUnderItsLeftEdge) {
  struct Case {
    int button;
    std::string text;
    double left;
  };
  const Case cases[] = {{0, "Change Dates", 120 * 640 / 10800.0},
                        {1, "Plot Bio-Rhythms", 600 * 640 / 10800.0},
                        {2, "Bio-Rhythm Information", 1080 * 640 / 10800.0},
                        {3, "Help!", 2040 * 640 / 10800.0}};
  for (const Case& c : cases) {
    AppFixture f;
    f.Start();
    f.window().ToolButtonAt(c.button).onPointerMove();
    RecordingControl& tip = f.window().Find("toolTipLabel");
    EXPECT_FALSE(tip.Shown());
    EXPECT_TRUE(f.window().FindTimer("toolTipTimer").Enabled());
    EXPECT_EQ(f.app->Tips().Pending(), c.button);
    ASSERT_TRUE(f.window().FindTimer("toolTipTimer").Tick());
    EXPECT_TRUE(tip.Shown());
    EXPECT_EQ(tip.Caption(), c.text);
    EXPECT_NEAR(tip.GetPlace().left, c.left, 1e-9);
    EXPECT_DOUBLE_EQ(tip.GetPlace().top, 1.0);
    EXPECT_EQ(f.app->Tips().Shown(), c.button);
    EXPECT_FALSE(f.window().FindTimer("toolTipTimer").Enabled());
  }
}

// A number that is no toolbar button has no tip and is never looked up past the four buttons:
// the pointer "over" it changes nothing, not even a tip that waits for the timer.
TEST_F(ToolTips, ANumberThatIsNoButtonHasNoTipAndShowsNone) {
  for (const int b : {-32768, -1, 4, 5, 32767}) {
    EXPECT_EQ(ToolTipText(b), "") << b;
    app->Tips().PointerOverButton(b);
    EXPECT_FALSE(TimerOn()) << b;
    EXPECT_EQ(app->Tips().Pending(), 0) << b;
  }
  EXPECT_EQ(ToolTipText(0), "Change Dates");
  EXPECT_EQ(ToolTipText(3), "Help!");
  // While a button's tip waits, a number that is no button leaves it waiting: the tick shows
  // that button's tip and no other.
  for (const int pending : {-2, 4, 1000}) {
    OverToolbar();
    OverButton(1);  // the timer runs
    app->Tips().PointerOverButton(pending);
    EXPECT_EQ(app->Tips().Pending(), 1) << pending;
    ASSERT_TRUE(Tick()) << pending;
    EXPECT_TRUE(Tip().Shown()) << pending;
    EXPECT_EQ(Tip().Caption(), "Plot Bio-Rhythms") << pending;
    EXPECT_FALSE(TimerOn()) << pending;
    EXPECT_EQ(app->Tips().Shown(), 1) << pending;
  }
  // A real button still shows its tip afterwards.
  OverButton(2);
  ASSERT_TRUE(Tick());
  EXPECT_TRUE(Tip().Shown());
  EXPECT_EQ(Tip().Caption(), "Bio-Rhythm Information");
}

TEST_F(ToolTips, MovingToAnotherButtonHidesTheTipAndShowsTheOtherAfterTheDelay) {
  OverButton(1);
  Tick();
  OverButton(2);
  EXPECT_FALSE(Tip().Shown());
  EXPECT_TRUE(TimerOn());
  Tick();
  EXPECT_TRUE(Tip().Shown());
  EXPECT_EQ(Tip().Caption(), "Bio-Rhythm Information");
}

TEST_F(ToolTips, TheButtonWhoseTipWasShownLastDoesNotShowItAgainDirectly) {
  OverButton(1);
  Tick();
  OverButton(1);  // further movement over the same button
  EXPECT_TRUE(Tip().Shown());
  EXPECT_FALSE(TimerOn());
  // Through the background of the toolbar and back: the tip comes again after the delay.
  for (const bool viaSurface : {false, true}) {
    viaSurface ? OverSurface() : OverToolbar();
    EXPECT_FALSE(Tip().Shown());
    EXPECT_FALSE(TimerOn());
    EXPECT_EQ(app->Tips().Shown(), -1);
    OverButton(1);
    EXPECT_TRUE(TimerOn());
    EXPECT_FALSE(Tip().Shown());
    Tick();
    EXPECT_TRUE(Tip().Shown());
  }
}

TEST_F(ToolTips, LeavingBeforeTheDelayShowsNoTip) {
  OverButton(0);
  OverSurface();
  EXPECT_FALSE(Tick());
  EXPECT_FALSE(Tip().Shown());
}

TEST_F(ToolTips, TipLooksAsDesigned) {
  EXPECT_TRUE(Tip().AutoSize());
  EXPECT_TRUE(Tip().Border());
  EXPECT_EQ(Tip().BackColor(), (Rgb{255, 255, 192}));
  EXPECT_EQ(Tip().CaptionFont(), (FontSpec{"MS Sans Serif", 9.75, false, false}));
  EXPECT_EQ(window().FindTimer("toolTipTimer").Interval(), 1000);
}

}  // namespace
}  // namespace vel
