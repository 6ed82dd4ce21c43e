// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the real Qt platform, offscreen, started from a temporary application
// folder holding copies of the shipped data files and with a temporary configuration folder.
// Header-only: only the tests named qt_*_test.cpp link Qt.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_process_setup.h"
#include "platform/qt/qt_surface.h"
#include "screens/install.h"

namespace vel::testing {

inline std::unique_ptr<QApplication>& ApplicationSlot() {
  static std::unique_ptr<QApplication> application;
  return application;
}

// Ends the application after the last test and before the process's exit handlers, when Qt's
// own globals (some made lazily during the tests) are all still there.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { ApplicationSlot().reset(); }
};

// One QApplication for the test program, made on first use so that listing the tests needs no
// display.
inline QApplication& TestApplication() {
  std::unique_ptr<QApplication>& application = ApplicationSlot();
  if (!application) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                     "tests/screens/screen_800x600.json");
    }
    static int argc = 1;
    static char name[] = "vellanor_test";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
    PrepareQtProcess();
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
  }
  return *application;
}

// Delivers what is already posted (layouts, coalesced repaint requests); never waits.
inline void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Runs the event loop until done() holds or a generous deadline passes (a busy machine only
// makes it slower); gives whether done() held.
inline bool WaitFor(const std::function<bool()>& done, int deadlineMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < deadlineMs) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

// The colour of a pixel of an image.
inline Rgb PixelRgb(const QImage& image, int x, int y) {
  const QColor colour = image.pixelColor(x, y);
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

// Acts once on the next modal window, from inside its own event loop, as soon as it is shown.
// It lives in the test's scope: if the scope ends first, the watch ends and act never runs, so
// act may use the test's locals.
class OnModalShown {
 public:
  explicit OnModalShown(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      timer_.stop();
      acted_ = true;
      act_(modal);
    });
    timer_.start();
  }
  OnModalShown(const OnModalShown&) = delete;
  OnModalShown& operator=(const OnModalShown&) = delete;

  bool Acted() const { return acted_; }

 private:
  std::function<void(QWidget*)> act_;
  QTimer timer_;
  bool acted_ = false;
};

struct QtAppFixture {
  QTemporaryDir appFolder;
  QTemporaryDir configHome;
  std::unique_ptr<QtForms> forms;
  std::unique_ptr<App> app;

  QtAppFixture() {
    TestApplication();
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    for (const char* name :
         {"bio.ini", "info.txt", "info.prt", "help.html", "icon.xpm", "logo.xpm", "logo.svg"}) {
      QFile::copy(QString(VELLANOR_BINARY_DIR) + name, appFolder.filePath(name));
    }
  }
  // Adds the program's catalogues and its documents in every language to the data folder, so
  // that the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) decides as in an installed
  // copy. Without them every test sees the English texts, whatever the machine's language.
  void AddTranslations() {
    const QDir built(QString(VELLANOR_BINARY_DIR));
    for (const QString& folder : BuiltLanguageFolders()) {
      const QDir from(built.filePath(folder));
      QDir(appFolder.path()).mkpath(folder);
      for (const QString& name : from.entryList(QDir::Files)) {
        QFile::copy(from.filePath(name), QDir(appFolder.filePath(folder)).filePath(name));
      }
    }
  }
  // The folders of the build tree that hold the catalogues ("translations") and each
  // language's documents ("de", ...).
  static QStringList BuiltLanguageFolders() {
    QStringList folders{"translations"};
    for (const QString& language : BuiltLanguages()) folders.push_back(language);
    return folders;
  }
  // The languages the build made catalogues for ("de", "es", "fr").
  static QStringList BuiltLanguages() {
    QStringList languages;
    const QDir catalogues(QString(VELLANOR_BINARY_DIR) + "translations");
    for (QString name : catalogues.entryList({"vellanor_*.qm"}, QDir::Files, QDir::Name)) {
      languages.push_back(name.mid(9, name.size() - 12));
    }
    return languages;
  }
  ~QtAppFixture() {
    app.reset();
    forms.reset();
    Settle();
  }

  // Makes the platform alone, without the program: for tests of the platform itself, and
  // for tests that prepare files through it before Start(). The printer choice, when given,
  // stands for the desktop's printers.
  QtForms& CreateForms(PrinterChoice printers = PrinterChoice::DesktopDefault) {
    app.reset();
    forms = std::make_unique<QtForms>(*qApp, printers);
    forms->SetApplicationFolderForTests(appFolder.path().toStdString());
    return *forms;
  }

  // Runs start-up and shows the window, as the program does before its event loop: on the
  // platform CreateForms made if it holds no program yet, else on a new one.
  App& Start() {
    if (!forms || app) CreateForms();
    app = std::make_unique<App>(*forms);
    InstallScreens(*app);
    app->Load();
    forms->MainWindowWidget().show();
    Settle();
    return *app;
  }

  QtMainWindow& window() { return forms->MainWindowWidget(); }
  // Clicks Triple Search and runs the event loop while the search walks, a step a tick of its
  // timer; gives whether it has ended. The deadline only catches a search that never ends: a
  // long one takes a twentieth of a second a step.
  bool SearchToItsEnd() {
    app->c.searchButton->onClick();
    return WaitFor(
        [this] { return app->Ended() || app->state.SearchState != SearchPhase::Running; }, 600000);
  }
  std::string AppFile(const char* name) const { return appFolder.filePath(name).toStdString(); }
  // The pixel of a grab of the whole main window under a point of the surface's 640 x 350
  // space: what the user sees there, controls included.
  Rgb GrabbedAt(const QImage& grab, double x, double y) {
    const QtSurface& surface = window().SurfaceWidget();
    const QPoint origin = surface.mapTo(&window(), QPoint(0, 0));
    const double scale = grab.width() / static_cast<double>(window().width());
    return PixelRgb(grab, static_cast<int>((origin.x() + x * surface.width() / 640.0) * scale),
                    static_cast<int>((origin.y() + y * surface.height() / 350.0) * scale));
  }
  // A widget of the main window by its object name; fails the test when there is none.
  template <typename T = QWidget>
  T* Named(const QString& name) {
    T* widget = window().findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
};

}  // namespace vel::testing
