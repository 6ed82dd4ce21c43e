// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the real Qt platform, offscreen, started from a temporary application
// folder holding copies of the shipped data files and with a temporary configuration folder.
// Header-only: only the tests named qt_*_test.cpp link Qt.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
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

struct QtAppFixture {
  QTemporaryDir appFolder;
  QTemporaryDir configHome;
  std::unique_ptr<QtForms> forms;
  std::unique_ptr<App> app;

  QtAppFixture() {
    TestApplication();
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    for (const char* name :
         {"bio.ini", "info.txt", "info.prt", "help.html", "icon.xpm", "logo.xpm"}) {
      QFile::copy(QString(VELLANOR_BINARY_DIR) + name, appFolder.filePath(name));
    }
  }
  ~QtAppFixture() {
    app.reset();
    forms.reset();
    Settle();
  }

  // Runs start-up and shows the window, as the program does before its event loop.
  App& Start() {
    forms = std::make_unique<QtForms>(*qApp);
    forms->SetApplicationFolderForTests(appFolder.path().toStdString());
    app = std::make_unique<App>(*forms);
    InstallScreens(*app);
    app->Load();
    forms->MainWindowWidget().show();
    Settle();
    return *app;
  }

  QtMainWindow& window() { return forms->MainWindowWidget(); }
  std::string AppFile(const char* name) const { return appFolder.filePath(name).toStdString(); }
};

}  // namespace vel::testing
