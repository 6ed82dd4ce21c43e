// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_chart_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>

#include "platform/qt/qt_chart_image.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

namespace vel {
namespace {

// The caption without its access-key mark, for screen readers.
QString Plain(const std::string& caption) {
  QString text = ToQString(caption);
  return text.remove(QLatin1Char('&'));
}

}  // namespace

QtChartMenu::QtChartMenu(QtMainWindow& window) : window_(window) {
  folders_[0] = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  folders_[1] = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  Watch(window_);
}

QtChartMenu::~QtChartMenu() {
  if (watchedWindow_.isNull()) return;
  watchedWindow_->removeEventFilter(this);
  for (QWidget* part : watchedWindow_->findChildren<QWidget*>()) part->removeEventFilter(this);
}

void QtChartMenu::Watch(QWidget& widget) {
  widget.installEventFilter(this);
  for (QWidget* part : widget.findChildren<QWidget*>()) part->installEventFilter(this);
}

bool QtChartMenu::Request(const QPoint& globalPlace) {
  place_ = globalPlace;
  const auto handler = onMenuRequested;
  return handler && handler();
}

bool QtChartMenu::eventFilter(QObject* watched, QEvent* event) {
  // A part added to the window later (the screens' controls) is watched from its start.
  if (event->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) Watch(*static_cast<QWidget*>(child));
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only events for the main window and what lies in it; a menu or dialog of its own is not.
  if (widget == nullptr || widget->window() != &window_) return false;
  if (event->type() == QEvent::ContextMenu) {
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    return Request(menuEvent->globalPos());
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+F10 is the Menu key's stand-in on keyboards without one.
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (shiftF10 || (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier)) {
      QWidget* focus = QApplication::focusWidget();
      const QWidget* at = focus != nullptr ? focus : widget;
      return Request(at->mapToGlobal(at->rect().center()));
    }
  }
  return false;
}

int QtChartMenu::ShowMenu(const std::vector<std::string>& items) {
  QMenu menu(&window_);
  menu.setObjectName("chart_menu");
  menu.setAccessibleName(QCoreApplication::translate("ChartMenu", "Chart"));
  std::vector<QAction*> actions;
  for (const std::string& item : items) {
    QAction* action = menu.addAction(ToQString(item));
    action->setObjectName(Plain(item));
    actions.push_back(action);
  }
  // The first item is highlighted as the menu opens: a screen reader says it at once, and Return
  // picks it, as in a menu opened from the menu bar.
  if (!actions.empty()) {
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [&menu, first = actions.front()] { menu.setActiveAction(first); });
  }
  const QAction* picked = menu.exec(place_);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] == picked) return static_cast<int>(i);
  }
  return -1;
}

void QtChartMenu::CopyScreen(const std::string& text) {
  QtSurface& surface = window_.SurfaceWidget();
  auto* data = new QMimeData;
  data->setImageData(ScreenImage(surface, surface.size() * surface.devicePixelRatioF()));
  data->setText(ToQString(text));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtChartMenu::AskSaveName(ChartFileKind kind, const std::string& suggestedName) {
  const bool picture = kind == ChartFileKind::Picture;
  QString& folder = folders_[picture ? 0 : 1];
  QString path;
  QString filter;
  if (nextSaveName_) {
    path = *nextSaveName_;
    nextSaveName_.reset();
  } else {
    // The extension is read from the chosen filter's "*.": a translation keeps the patterns.
    const QString filters =
        picture ? QCoreApplication::translate(
                      "ChartMenu", "PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)")
                : QCoreApplication::translate("ChartMenu", "iCalendar file (*.ics)");
    const QString suggested =
        QDir(folder).filePath(ToQString(suggestedName) + (picture ? ".png" : ".ics"));
    const QString title =
        picture ? QCoreApplication::translate("ChartMenu", "Save Chart As")
                : QCoreApplication::translate("ChartMenu", "Add Critical Days to Calendar");
    path = AskSaveFileName(&window_, title, suggested, filters, &filter);
  }
  if (path.isEmpty()) return {};
  // The type chosen in the dialog gives the extension when the name has none.
  if (QFileInfo(path).suffix().isEmpty()) {
    const qsizetype star = filter.indexOf("*.");
    path += star >= 0 ? filter.mid(star + 1, 4) : (picture ? ".png" : ".ics");
  }
  folder = QFileInfo(path).absolutePath();
  return path.toStdString();
}

Result<void> QtChartMenu::SaveScreenPicture(const std::string& path) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    return Failure(Substitute(QtText("ChartMenu", "the file name must end in %1"),
                              {QtText("Files", kPictureEndings)}));
  }
  QtSurface& surface = window_.SurfaceWidget();
  return WriteScreenPicture(surface, ToQString(path), *format, surface.size());
}

}  // namespace vel
