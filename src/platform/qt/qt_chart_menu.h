// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's context menu on Qt: a QMenu opened by a right-click, the Menu key or
// Shift+F10 anywhere in the main window (the scroll bars' own menus give way to it), the
// clipboard, the save dialog remembering its folder per kind of file, and the screen's picture.
// It watches the main window's own events only: the window and each widget in it, also one added
// later, never the whole application.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "platform/chart_menu_platform.h"
#include "platform/qt/qt_main_window.h"

namespace vel {

class QtChartMenu : public QObject, public ChartMenuPlatform {
 public:
  explicit QtChartMenu(QtMainWindow& window);
  ~QtChartMenu() override;

  int ShowMenu(const std::vector<std::string>& items) override;
  void CopyScreen(const std::string& text) override;
  std::string AskSaveName(ChartFileKind kind, const std::string& suggestedName) override;
  Result<void> SaveScreenPicture(const std::string& path) override;

  // Tests answer the next save dialog with this path (empty: as if cancelled).
  void SetNextSaveNameForTests(const QString& path) { nextSaveName_ = path; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Request(const QPoint& globalPlace);
  // Watches the events of widget and of every widget in it.
  void Watch(QWidget& widget);

  QtMainWindow& window_;
  QPointer<QWidget> watchedWindow_{&window_};
  QPoint place_;                    // where the menu opens, in global coordinates
  std::array<QString, 2> folders_;  // last folder per kind of file
  std::optional<QString> nextSaveName_;
};

}  // namespace vel
