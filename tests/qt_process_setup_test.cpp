// SPDX-License-Identifier: GPL-3.0-or-later
// What is set up once for the process at application start, and what is given to the objects
// that depend on it instead of living in process-wide state: the mapped fonts and the
// accessibility roles before any window, the diagnostics' one line on standard error, the
// program's end as an object the message boxes ask, and the chart menu watching its own window.
#include "platform/qt/qt_process_setup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <string>

#include "platform/qt/qt_chart_menu.h"
#include "platform/qt/qt_log.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

Q_LOGGING_CATEGORY(lcElsewhere, "elsewhere")

// What the program writes on standard error while act runs, through a file put in its place.
std::string StandardErrorOf(const std::function<void()>& act) {
  QTemporaryDir folder;
  EXPECT_TRUE(folder.isValid());
  const std::string path = folder.filePath("stderr").toStdString();
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
  act();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  if (std::FILE* in = std::fopen(path.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
      text.append(buffer, got);
    }
    std::fclose(in);
  }
  return text;
}

TEST(QtProcessSetup, FontsAndRolesHoldBeforeAnyWindowIsMade) {
  testing::TestApplication();
  // No main window exists yet in this test program.
  for (const auto& [requested, installed] : FaceSubstitutions()) {
    // Qt keeps the names it substitutes in lower case.
    EXPECT_EQ(QFont::substitute(requested).toLower().toStdString(),
              installed.toLower().toStdString());
  }
  QWidget plain;
  SetAccessibleRole(plain, QAccessible::ToolBar);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&plain);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::ToolBar);
}

TEST(QtProcessSetup, DiagnosticsAreSaidAsTheProgramsOwnLine) {
  testing::TestApplication();
  const std::string said = StandardErrorOf([] {
    qCWarning(lcSettings, "the settings' lock %s could not be removed (%s)", "/x/bio.ini.lock",
              "Permission denied");
  });
  EXPECT_EQ(said,
            "vellanor: the settings' lock /x/bio.ini.lock could not be removed "
            "(Permission denied)\n");
  // Qt's own and others' messages are not made the program's.
  const std::string other = StandardErrorOf([] { qCWarning(lcElsewhere, "a remark"); });
  EXPECT_EQ(other.find("vellanor: "), std::string::npos) << other;
}

// The program's end as the boxes are told it: here ending from the start.
class AlwaysEnding : public ProgramEnding {
 public:
  bool Requested() const override { return true; }
};

TEST(QtProcessSetup, BoxesAskTheEndingTheyWereGiven) {
  testing::TestApplication();
  const AlwaysEnding ending;
  QtForms forms(*qApp, PrinterChoice::None, ending);
  MessageResult answer = MessageResult::Ok;
  const std::string said = StandardErrorOf([&] {
    answer = forms.ShowMessage("The settings could not be saved.", MessageButtons::Ok,
                               MessageIcon::Critical, "Vellanor");
  });
  EXPECT_EQ(answer, MessageResult::Ended) << "no box is shown to be answered";
  EXPECT_EQ(said, "vellanor: The settings could not be saved.\n");
  EXPECT_FALSE(ProcessEnding().Requested()) << "the process itself is not ending";
}

class QtChartMenuWatch : public ::testing::Test, public testing::QtAppFixture {};

TEST_F(QtChartMenuWatch, WatchesTheWindowsPartsAlsoOnesAddedLaterAndNothingElse) {
  CreateForms();
  QtChartMenu menu(window());
  int requests = 0;
  menu.onMenuRequested = [&requests] {
    ++requests;
    return true;
  };
  // Made after the menu, as the program makes its controls after it.
  auto* later = new QPushButton("later", &window().SurfaceWidget());
  QContextMenuEvent onLater(QContextMenuEvent::Mouse, QPoint(1, 1), later->mapToGlobal(QPoint()));
  QCoreApplication::sendEvent(later, &onLater);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(onLater.isAccepted());
  // A window of its own is none of the main window's.
  QWidget elsewhere;
  QContextMenuEvent onElsewhere(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
  QCoreApplication::sendEvent(&elsewhere, &onElsewhere);
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace vel
