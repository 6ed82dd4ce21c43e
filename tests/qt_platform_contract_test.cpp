// SPDX-License-Identifier: GPL-3.0-or-later
// What the program may rely on from its desktop services, checked on both implementations:
// the Qt platform (offscreen) and the recording platform that the headless tests use. Each
// rule is written once and run on both, so that the recording platform cannot drift from
// what users get.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/recording/recording_forms.h"
#include "support/qt_app_fixture.h"
#include "support/result_printing.h"

namespace vel {
namespace {

// The file services of a platform; the one place that knows where they hang.
FileAccess& FilesOf(Forms& forms) {
  return forms.Files();
}

// The recording platform, driven as its tests drive it.
class RecordingDesktop {
 public:
  static constexpr const char* kName = "recording";

  Forms& forms() { return forms_; }
  Window& window() { return forms_.window; }
  void Show() {}
  void Refocus() {}
  void Settle() { forms_.ProcessEvents(); }
  // A temporary folder for files, with a trailing separator.
  std::string Folder() {
    forms_.writableFolders.insert("/tmp/contract/");
    return "/tmp/contract/";
  }

  bool HasControlNamed(const std::string& name) { return forms_.window.HasControl(name); }
  bool MenuBarShown() { return forms_.window.MenuBarVisible(); }
  void ClickControl(const std::string& name) { forms_.window.Find(name).Click(); }
  void ClickToolButton(int index) { forms_.window.ClickToolButton(index); }
  void PressShortcut(const std::string& key) { forms_.window.PressShortcut(key); }
  void ArrowClick(const std::string& bar, int direction) {
    forms_.window.Bar(bar).ClickArrow(direction);
  }
  void TroughClick(const std::string& bar, int direction) {
    forms_.window.Bar(bar).ClickTrough(direction);
  }
  void DragThumb(const std::string& bar, int value) { forms_.window.Bar(bar).Drag(value); }
  // Runs the event loop until the timer has ticked `ticks` times; false if it would not.
  bool RunTicks(const std::string& timer, const int& counted, int ticks) {
    while (counted < ticks) {
      if (!forms_.window.FindTimer(timer).Tick()) return false;
    }
    return true;
  }
  bool TimerRunning(const std::string& timer) { return forms_.window.FindTimer(timer).Running(); }
  // Shows the dialog modally and runs `inside` while it is up, then hides it.
  void WhileModal(Dialog& dialog, const std::function<void()>& inside) {
    dialog.ShowModal();
    inside();
    dialog.Dismiss();
  }

 private:
  RecordingForms forms_;
};

// The Qt platform, driven with real mouse and key events sent to the top-level window, so
// that Qt's own rules (visibility, enabling, modality) decide who gets them.
class QtDesktop : public testing::QtAppFixture {
 public:
  static constexpr const char* kName = "Qt";

  QtDesktop() { CreateForms(); }

  Forms& forms() { return *QtAppFixture::forms; }
  Window& window() { return QtAppFixture::window(); }
  void Show() {
    window().SetPlacementTwips(Place{1440, 720, 10800, 8100});
    QtAppFixture::window().show();
    QtAppFixture::window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&QtAppFixture::window()));
    Settle();
  }
  // The main window gets the keyboard back, as a window manager gives it once a modal window
  // goes (the offscreen display has none).
  void Refocus() {
    Settle();
    Handle()->requestActivate();
    EXPECT_TRUE(testing::WaitFor(
        [this] { return QApplication::activeWindow() == &QtAppFixture::window(); }));
  }
  void Settle() { testing::Settle(); }
  std::string Folder() { return folder_.path().toStdString() + "/"; }

  bool HasControlNamed(const std::string& name) {
    return QtAppFixture::window().findChild<QWidget*>(QString::fromStdString(name)) != nullptr;
  }
  bool MenuBarShown() { return !QtAppFixture::window().menuBar()->isHidden(); }
  void ClickControl(const std::string& name) { ClickOn(Named(QString::fromStdString(name))); }
  void ClickToolButton(int index) { ClickOn(Named(QString("toolButton_%1").arg(index))); }
  void PressShortcut(const std::string& key) {
    QTest::keyClick(Handle(), QKeySequence(QString::fromStdString(key))[0].key());
    Settle();
  }
  void ArrowClick(const std::string& bar, int direction) {
    Bar(bar)->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                          : QAbstractSlider::SliderSingleStepSub);
  }
  void TroughClick(const std::string& bar, int direction) {
    Bar(bar)->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd
                                          : QAbstractSlider::SliderPageStepSub);
  }
  void DragThumb(const std::string& bar, int value) {
    QScrollBar* widget = Bar(bar);
    widget->setSliderDown(true);
    widget->setSliderPosition(value);
    widget->setSliderDown(false);
  }
  bool RunTicks(const std::string&, const int& counted, int ticks) {
    return testing::WaitFor([&] { return counted >= ticks; });
  }
  bool TimerRunning(const std::string& timer) {
    auto* qtTimer = QtAppFixture::window().findChild<QTimer*>(QString::fromStdString(timer));
    return qtTimer != nullptr && qtTimer->isActive();
  }
  void WhileModal(Dialog& dialog, const std::function<void()>& inside) {
    const testing::OnModalShown act([&](QWidget*) {
      inside();
      dialog.Dismiss();
    });
    dialog.ShowModal();
    EXPECT_TRUE(act.Acted());
  }

 private:
  QWindow* Handle() { return QtAppFixture::window().windowHandle(); }
  // A left click where the widget is on the screen; a hidden widget is not there to be hit.
  void ClickOn(QWidget* widget) {
    if (widget == nullptr) return;
    const QPoint centre = widget->isVisible()
                              ? widget->mapTo(&QtAppFixture::window(), widget->rect().center())
                              : QPoint(2, QtAppFixture::window().height() - 2);
    QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier, centre);
    Settle();
  }
  QScrollBar* Bar(const std::string& name) {
    return Named<QScrollBar>(QString::fromStdString(name));
  }

  QTemporaryDir folder_;
};

template <typename Desktop>
class PlatformContract : public ::testing::Test {
 protected:
  Desktop desktop;
  Window& window() { return desktop.window(); }
  Surface& surface() { return desktop.window().GetSurface(); }
};

using Desktops = ::testing::Types<RecordingDesktop, QtDesktop>;
class DesktopNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return T::kName;
  }
};
TYPED_TEST_SUITE(PlatformContract, Desktops, DesktopNames);

constexpr Rgb kRed{255, 0, 0};

// The drawing model: each call leaves the current position at its end point, and the next
// call that uses it starts there.
TYPED_TEST(PlatformContract, EveryDrawingCallLeavesTheCurrentPositionAtItsEndPoint) {
  this->desktop.Show();
  Surface& surface = this->surface();
  struct Step {
    const char* call;
    std::function<void(Surface&)> draw;
    double x, y;  // the current position afterwards
  };
  const std::vector<Step> steps = {
      {"SetCurrentPosition", [](Surface& s) { s.SetCurrentPosition(10, 20); }, 10, 20},
      {"DrawLine", [](Surface& s) { s.DrawLine(1, 2, 30, 40, kRed); }, 30, 40},
      {"DrawLineTo", [](Surface& s) { s.DrawLineTo(50, 45, kRed); }, 50, 45},
      {"DrawRect", [](Surface& s) { s.DrawRect(100, 110, 60, 70, kRed); }, 60, 70},
      {"FillRect", [](Surface& s) { s.FillRect(200, 210, 150, 160, kRed); }, 150, 160},
      {"PlotPoint", [](Surface& s) { s.PlotPoint(300, 310, kRed); }, 300, 310},
      {"SetForeColor", [](Surface& s) { s.SetForeColor(kRed); }, 300, 310},
      {"SetLineWidth", [](Surface& s) { s.SetLineWidth(2); }, 300, 310},
      {"ClearSurface", [](Surface& s) { s.ClearSurface(); }, 300, 310},
  };
  for (const Step& step : steps) {
    step.draw(surface);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), step.x) << step.call;
    EXPECT_DOUBLE_EQ(surface.CurrentY(), step.y) << step.call;
  }
  // Text moves along its line by its own width.
  surface.SetCurrentPosition(40, 50);
  const double width = surface.TextWidth("Physical");
  surface.PrintText("Physical");
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 40 + width);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 50);
}

TYPED_TEST(PlatformContract, TextWidthGrowsWithTheTextAndEmptyTextHasNone) {
  this->desktop.Show();
  Surface& surface = this->surface();
  surface.SetDrawingFont(FontSpec{"Arial", 13.5, false, false});
  EXPECT_DOUBLE_EQ(surface.TextWidth(""), 0);
  const double one = surface.TextWidth("M");
  const double three = surface.TextWidth("MMM");
  EXPECT_GT(one, 0);
  EXPECT_GT(three, 2.5 * one);
  EXPECT_LT(three, 3.5 * one);
  EXPECT_DOUBLE_EQ(surface.TextWidth("Physical"), surface.TextWidth("Physical")) << "stable";
}

// Writes by the program: every change runs the change handler at once, inside the write.
TYPED_TEST(PlatformContract, ScrollBarReportsEveryChangeOfItsValueInsideTheWrite) {
  struct Write {
    const char* what;
    std::function<void(ScrollBar&)> write;
    std::vector<int> seen;  // by the change handler
    int min, max;           // the range afterwards
  };
  const std::vector<Write> writes = {
      {"a new value", [](ScrollBar& b) { b.SetPosition(70); }, {70}, 0, 100},
      {"the same value", [](ScrollBar& b) { b.SetPosition(50); }, {}, 0, 100},
      {"beyond Max", [](ScrollBar& b) { b.SetPosition(500); }, {100}, 0, 100},
      {"below Min", [](ScrollBar& b) { b.SetPosition(-5); }, {0}, 0, 100},
      {"Max below the value", [](ScrollBar& b) { b.SetMax(30); }, {30}, 0, 30},
      {"Min above the value", [](ScrollBar& b) { b.SetMin(60); }, {60}, 60, 100},
      {"Max above the value", [](ScrollBar& b) { b.SetMax(80); }, {}, 0, 80},
      {"Max below Min", [](ScrollBar& b) { b.SetMax(-10); }, {-10}, -10, -10},
      {"Min above Max", [](ScrollBar& b) { b.SetMin(200); }, {200}, 200, 200},
  };
  ScrollBar& bar = this->window().CreateScrollBar("dayScrollBar");
  for (const Write& write : writes) {
    bar.onChange = nullptr;
    bar.SetMin(0);
    bar.SetMax(100);
    bar.SetPosition(50);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.Position()); };
    write.write(bar);
    EXPECT_EQ(seen, write.seen) << write.what;
    EXPECT_EQ(bar.Min(), write.min) << write.what;
    EXPECT_EQ(bar.Max(), write.max) << write.what;
  }
}

// The user's moves: arrows step by SmallChange, the trough by LargeChange, the thumb to a
// value; all stop at the ends and report each change once.
TYPED_TEST(PlatformContract, ScrollBarUserMovesStepAndStopAtTheEnds) {
  this->desktop.Show();
  ScrollBar& bar = this->window().CreateScrollBar("windowScrollBar");
  bar.SetPlace(Place{100, 100, 200, 14});
  bar.SetMin(-1);
  bar.SetMax(52);
  bar.SetSmallChange(1);
  bar.SetLargeChange(10);
  bar.SetShown(true);
  std::vector<int> seen;
  bar.onChange = [&] { seen.push_back(bar.Position()); };
  struct Move {
    const char* what;
    std::function<void()> move;
    int value;
  };
  auto& d = this->desktop;
  const std::vector<Move> moves = {
      {"arrow right", [&] { d.ArrowClick("windowScrollBar", 1); }, 1},
      {"trough right", [&] { d.TroughClick("windowScrollBar", 1); }, 11},
      {"arrow left", [&] { d.ArrowClick("windowScrollBar", -1); }, 10},
      {"thumb to 50", [&] { d.DragThumb("windowScrollBar", 50); }, 50},
      {"trough right at the end", [&] { d.TroughClick("windowScrollBar", 1); }, 52},
      {"arrow right past the end", [&] { d.ArrowClick("windowScrollBar", 1); }, 52},
      {"trough left", [&] { d.TroughClick("windowScrollBar", -1); }, 42},
      {"thumb to the start", [&] { d.DragThumb("windowScrollBar", -1); }, -1},
      {"arrow left past the start", [&] { d.ArrowClick("windowScrollBar", -1); }, -1},
  };
  bar.SetPosition(0);
  seen.clear();
  int last = 0;
  for (const Move& move : moves) {
    seen.clear();
    move.move();
    EXPECT_EQ(bar.Position(), move.value) << move.what;
    const std::vector<int> expected =
        move.value == last ? std::vector<int>{} : std::vector<int>{move.value};
    EXPECT_EQ(seen, expected) << move.what;
    last = move.value;
  }
}

// A thumb drag changes the value with the thumb held, and letting it go runs onThumbRelease
// once, with the thumb no longer held; arrows and troughs hold nothing and release nothing.
TYPED_TEST(PlatformContract, ADraggedThumbIsHeldUntilLetGo) {
  this->desktop.Show();
  ScrollBar& bar = this->window().CreateScrollBar("dayScrollBar");
  bar.SetPlace(Place{100, 100, 200, 14});
  bar.SetMin(-1);
  bar.SetMax(52);
  bar.SetSmallChange(1);
  bar.SetLargeChange(10);
  bar.SetShown(true);
  EXPECT_FALSE(bar.ThumbHeld());
  std::vector<std::string> seen;
  bar.onChange = [&] {
    seen.push_back("change " + std::to_string(bar.Position()) + (bar.ThumbHeld() ? " held" : ""));
  };
  bar.onThumbRelease = [&] {
    seen.push_back("release " + std::to_string(bar.Position()) + (bar.ThumbHeld() ? " held" : ""));
  };
  auto& d = this->desktop;
  d.DragThumb("dayScrollBar", 30);
  d.ArrowClick("dayScrollBar", 1);
  d.TroughClick("dayScrollBar", -1);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"change 30 held", "release 30", "change 31", "change 21"}));
  EXPECT_FALSE(bar.ThumbHeld());
}

// Controls are created hidden and named as the program names them; each kind is only what it
// is; a click reaches a control only while it is shown and enabled.
TYPED_TEST(PlatformContract, ControlsTakeClicksOnlyWhileShownAndEnabled) {
  this->desktop.Show();
  Control& label = this->window().CreateLabel("dateFieldLabel", 3);
  Control& button = this->window().CreateButton("changeDatesOkButton", -1);
  EXPECT_TRUE(this->desktop.HasControlNamed("dateFieldLabel_3"));
  EXPECT_TRUE(this->desktop.HasControlNamed("changeDatesOkButton"));
  EXPECT_FALSE(label.Shown());
  EXPECT_FALSE(button.Shown());
  EXPECT_TRUE(button.Available());
  EXPECT_EQ(dynamic_cast<ScrollBar*>(&label), nullptr) << "a label is no scroll bar";
  EXPECT_EQ(dynamic_cast<ScrollBar*>(&button), nullptr) << "a button is no scroll bar";

  int labelClicks = 0, buttonClicks = 0;
  label.onClick = [&] { ++labelClicks; };
  button.onClick = [&] { ++buttonClicks; };
  label.SetPlace(Place{100, 100, 40, 14});
  button.SetPlace(Place{200, 200, 64, 21});
  struct Case {
    const char* state;
    bool visible, enabled;
    int clicks;  // clicks that reach each control
  };
  const Case cases[] = {
      {"hidden", false, true, 0},
      {"shown", true, true, 1},
      {"shown and disabled", true, false, 0},
      {"hidden and disabled", false, false, 0},
  };
  for (const Case& c : cases) {
    for (Control* control : {&label, &button}) {
      control->SetShown(c.visible);
      control->SetAvailable(c.enabled);
      EXPECT_EQ(control->Shown(), c.visible) << c.state;
      EXPECT_EQ(control->Available(), c.enabled) << c.state;
    }
    this->desktop.Settle();
    labelClicks = buttonClicks = 0;
    this->desktop.ClickControl("dateFieldLabel_3");
    this->desktop.ClickControl("changeDatesOkButton");
    EXPECT_EQ(labelClicks, c.clicks) << c.state;
    EXPECT_EQ(buttonClicks, c.clicks) << c.state;
  }
}

// While a modal window is shown, the main window takes no input at all: no menu shortcut, no
// toolbar button, no control. Once it is hidden, all of them work again.
TYPED_TEST(PlatformContract, AModalWindowKeepsInputFromTheMainWindow) {
  Window& window = this->window();
  MenuItem& help = window.CreateMenuItem("helpMenu", -1, "", "&Help", "");
  MenuItem& contents = window.CreateMenuItem("helpContentsItem", -1, "helpMenu", "&Contents", "F2");
  ToolButton& tool = window.CreateToolButton(0, Place{120, 120, 495, 495}, "calendar");
  window.GetToolbar().SetHeightTwips(735);
  Control& button = window.CreateButton("changeDatesOkButton", -1);
  button.SetPlace(Place{200, 200, 64, 21});
  button.SetShown(true);
  this->desktop.Show();
  int menuClicks = 0, toolClicks = 0, buttonClicks = 0;
  contents.onClick = [&] { ++menuClicks; };
  tool.onClick = [&] { ++toolClicks; };
  button.onClick = [&] { ++buttonClicks; };
  ASSERT_TRUE(help.Shown());
  this->desktop.PressShortcut("F2");
  ASSERT_EQ(menuClicks, 1) << "the shortcut works before the modal window";
  menuClicks = 0;

  Dialog& about = this->desktop.forms().CreateDialog("frmAbout");
  about.SetPlacementTwips(Place{3000, 3000, 4000, 3000});
  about.AddButton("okButton", Place{120, 120, 975, 495}, "&OK", FontSpec{},
                  [&about] { about.Dismiss(); });
  bool tried = false;
  this->desktop.WhileModal(about, [&] {
    EXPECT_TRUE(about.Shown());
    this->desktop.PressShortcut("F2");
    this->desktop.ClickToolButton(0);
    this->desktop.ClickControl("changeDatesOkButton");
    tried = true;
  });
  ASSERT_TRUE(tried);
  EXPECT_EQ(menuClicks, 0);
  EXPECT_EQ(toolClicks, 0);
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_FALSE(about.Shown());

  this->desktop.Refocus();
  this->desktop.PressShortcut("F2");
  this->desktop.ClickToolButton(0);
  this->desktop.ClickControl("changeDatesOkButton");
  EXPECT_EQ(menuClicks, 1);
  EXPECT_EQ(toolClicks, 1);
  EXPECT_EQ(buttonClicks, 1);
}

// A menu item's shortcut works only while its menu is shown; the menu bar goes when its last
// menu is hidden; the toolbar's buttons take clicks only while the toolbar is shown.
TYPED_TEST(PlatformContract, HiddenMenusAndToolbarTakeNoInput) {
  Window& window = this->window();
  MenuItem& view = window.CreateMenuItem("viewMenu", -1, "", "&View", "");
  MenuItem& help = window.CreateMenuItem("helpMenu", -1, "", "&Help", "");
  MenuItem& contents = window.CreateMenuItem("helpContentsItem", -1, "helpMenu", "&Contents", "F2");
  ToolButton& tool = window.CreateToolButton(0, Place{120, 120, 495, 495}, "calendar");
  window.GetToolbar().SetHeightTwips(735);
  this->desktop.Show();
  int menuClicks = 0, toolClicks = 0;
  contents.onClick = [&] { ++menuClicks; };
  tool.onClick = [&] { ++toolClicks; };
  struct Case {
    const char* state;
    bool viewShown, helpShown, toolbarShown;
  };
  const Case cases[] = {
      {"all shown", true, true, true},
      {"Help hidden", true, false, true},
      {"all menus hidden", false, false, true},
      {"toolbar hidden", true, true, false},
  };
  for (const Case& c : cases) {
    view.SetShown(c.viewShown);
    help.SetShown(c.helpShown);
    window.GetToolbar().SetShown(c.toolbarShown);
    this->desktop.Settle();
    EXPECT_EQ(this->desktop.MenuBarShown(), c.viewShown || c.helpShown) << c.state;
    EXPECT_EQ(window.GetToolbar().Shown(), c.toolbarShown) << c.state;
    menuClicks = toolClicks = 0;
    this->desktop.PressShortcut("F2");
    this->desktop.ClickToolButton(0);
    EXPECT_EQ(menuClicks, c.helpShown ? 1 : 0) << c.state;
    EXPECT_EQ(toolClicks, c.toolbarShown ? 1 : 0) << c.state;
  }
}

// A one-shot timer ticks once for each time it is enabled and is no longer enabled as its tick
// runs: a handler that enables it again brings one more tick, and one that does not, none.
TYPED_TEST(PlatformContract, AOneShotTimerTicksOnceForEachEnabling) {
  Timer& timer = this->window().CreateTimer("toolTipTimer");
  timer.SetOneShot(true);
  timer.SetInterval(5);
  int ticks = 0;
  bool enabledInATick = false;
  timer.onTick = [&] {
    ++ticks;
    enabledInATick = enabledInATick || timer.Enabled();
    if (ticks == 1) timer.SetEnabled(true);
  };
  timer.SetEnabled(true);
  EXPECT_TRUE(this->desktop.RunTicks("toolTipTimer", ticks, 2));
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(enabledInATick);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(this->desktop.TimerRunning("toolTipTimer")) << "spent";
}

// A timer ticks only while it is enabled and has an interval.
TYPED_TEST(PlatformContract, TimerTicksOnlyWhileEnabledWithAnInterval) {
  Timer& timer = this->window().CreateTimer("toolTipTimer");
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(this->desktop.TimerRunning("toolTipTimer")) << "created off";
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(this->desktop.TimerRunning("toolTipTimer")) << "no interval yet";
  timer.SetInterval(5);
  EXPECT_TRUE(this->desktop.TimerRunning("toolTipTimer"));
  EXPECT_TRUE(this->desktop.RunTicks("toolTipTimer", ticks, 2));
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(this->desktop.TimerRunning("toolTipTimer"));
  const int before = ticks;
  this->desktop.Settle();
  EXPECT_EQ(ticks, before);
}

// Files: a write replaces the whole file, reads give back every byte, a missing file reads
// as nothing, a kept copy never replaces an existing file.
TYPED_TEST(PlatformContract, FilesReadBackWhatWasWrittenAndCopiesNeverReplace) {
  FileAccess& files = FilesOf(this->desktop.forms());
  const std::string folder = this->desktop.Folder();
  const std::string settings = folder + "bio.ini";
  const std::string text("1,5,1970\r\n0,0,0\r\n\0binary", 24);
  EXPECT_FALSE(files.FileExists(settings));
  EXPECT_EQ(files.KindOf(settings), FileKind::Missing);
  EXPECT_FALSE(files.ReadFile(settings).ok());
  EXPECT_TRUE(files.WriteFileAtomically(settings, text).ok());
  EXPECT_TRUE(files.FileExists(settings));
  EXPECT_EQ(files.KindOf(settings), FileKind::Regular);
  EXPECT_EQ(files.ReadFile(settings), text);
  EXPECT_TRUE(files.WriteFileAtomically(settings, "2,6,1980\r\n").ok());
  EXPECT_EQ(files.ReadFile(settings), "2,6,1980\r\n") << "the old text is gone whole";
  EXPECT_TRUE(files.WriteFileAtomically(folder + "old.ini", "old").ok());
  EXPECT_FALSE(files.KeepCopy(folder + "old.ini", settings).ok()) << "never replaces a file";
  EXPECT_EQ(files.ReadFile(settings), "2,6,1980\r\n");
  EXPECT_TRUE(files.KeepCopy(folder + "old.ini", folder + "kept.ini").ok());
  EXPECT_EQ(files.ReadFile(folder + "kept.ini"), "old");
  EXPECT_TRUE(files.FileExists(folder + "old.ini")) << "the original stays where it was";
  EXPECT_FALSE(files.KeepCopy(folder + "missing.ini", folder + "other.ini").ok());
  EXPECT_FALSE(files.FileExists(folder + "other.ini"));
  EXPECT_TRUE(files.FolderWritable(folder));
  const std::string config = files.ConfigFolder();
  ASSERT_FALSE(config.empty());
  EXPECT_EQ(config.back(), '/');
  EXPECT_EQ(files.ApplicationFolder().back(), '/');
}

}  // namespace
}  // namespace vel
