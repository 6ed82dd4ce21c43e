// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_scroll_bar.h"
#include "platform/qt/qt_timer.h"
#include "platform/qt/qt_units.h"

namespace vel {
namespace {

// The window's icon, read from its file when a picture of it is first asked for: on X11 when the
// window is made, never on platforms that show the desktop entry's icon instead. Reading it before
// would cost every start, whatever the platform.
class IconFromFile : public QIconEngine {
 public:
  explicit IconFromFile(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Loaded().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new IconFromFile(*this); }
  QString key() const override { return QStringLiteral("IconFromFile"); }

 private:
  const QIcon& Loaded() {
    if (!loaded_) icon_ = QIcon(QPixmap(path_));
    loaded_ = true;
    return icon_;
  }

  QString path_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace

QtMainWindow::QtMainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      surface_(new QtSurface(this)),
      toolbar_(new QtToolbar(this, *surface_)) {
  setObjectName("mainWindow");
  // The toolbar above the surface, which takes the rest of the client area (all of it while the
  // toolbar is hidden).
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(toolbar_);
  column->addWidget(surface_);
  setCentralWidget(client);
  setContextMenuPolicy(Qt::PreventContextMenu);
  menuBar()->setObjectName("menuBar");
}

// The menu items and timers end their own connections and outlive their Qt objects safely,
// so the order in which they and the widgets go does not matter.
QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
}

std::string QtMainWindow::Caption() const {
  return ToStdString(windowTitle());
}

double QtMainWindow::Dpi() const {
  return WindowDpi(*this);
}

void QtMainWindow::ScreenSizeTwips(double& width, double& height) const {
  const QScreen* primary = QGuiApplication::primaryScreen();
  const QRect area = primary != nullptr ? primary->geometry() : QRect(0, 0, 640, 480);
  const double dpi = primary != nullptr ? primary->logicalDotsPerInch() : 96.0;
  width = PixelsToTwips(area.width(), dpi);
  height = PixelsToTwips(area.height(), dpi);
}

void QtMainWindow::SetPlacementTwips(const Place& place) {
  placementTwips_ = place;
  placed_ = true;
  ApplyPlacement();
}

void QtMainWindow::ApplyPlacement() {
  const double dpi = Dpi();
  auto pixels = [dpi](double twips) {
    return static_cast<int>(std::lround(TwipsToPixels(twips, dpi)));
  };
  // The frame's size is known only once the window system has decorated the window.
  const QSize frame = frameGeometry().size() - geometry().size();
  appliedFrame_ = frame;
  const QSize client(pixels(placementTwips_.width) - frame.width(),
                     pixels(placementTwips_.height) - frame.height());
  setFixedSize(client.expandedTo(QSize(1, 1)));
  move(pixels(placementTwips_.left), pixels(placementTwips_.top));
  // Lay the window out now: start-up measures texts on the surface right after placing the
  // window, before it is shown, and the measure depends on the surface's size.
  if (layout() != nullptr) layout()->activate();
}

Place QtMainWindow::PlacementTwips() const {
  return FrameTwips(*this);
}

void QtMainWindow::SetBaseFont(const FontSpec& font) {
  surface_->SetDrawingFont(font);
}

void QtMainWindow::TakeKeyboardFocus() {
  // Also while the window is not the active one: Qt hands the focus on when it becomes active.
  setFocus(Qt::OtherFocusReason);
}

void QtMainWindow::Announce(const std::string& text) {
  if (announcement_ == nullptr) announcement_ = new QtAnnouncement(*this);
  announcement_->Say(ToQString(text));
}

void QtMainWindow::FitCaptionsTogether(const std::vector<GroupedLabel>& labels) {
  auto group = std::make_shared<QtLabelGroup>();
  for (const GroupedLabel& grouped : labels) {
    auto* label = dynamic_cast<QtLabel*>(grouped.label);
    if (label == nullptr) continue;
    QStringList roomFor;
    for (const std::string& text : grouped.roomFor) roomFor.append(ToQString(text));
    label->JoinGroup(group, roomFor);
  }
  group->Fit();
}

void QtMainWindow::SetIcon(const std::string& picturePath) {
  // A file that is no picture Qt reads leaves the window without an icon.
  // Only a plain file is read: opening a pipe in its place would wait for a writer for ever.
  if (QtKindOf(picturePath) != FileKind::Regular) return;
  const QString path = ToQString(picturePath);
  if (!QImageReader(path).canRead()) return;
  const QIcon icon(new IconFromFile(path));
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
}

void QtMainWindow::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

ToolButton& QtMainWindow::MakeToolButton(int index, const Place& placeTwips,
                                         const std::string& picture) {
  return *new QtToolButton(*toolbar_, index, placeTwips, ToQString(picture));
}

Control& QtMainWindow::MakeLabel(const std::string& name, int index) {
  return *new QtLabel(*surface_, ControlObjectName(name, index));
}

Control& QtMainWindow::MakeButton(const std::string& name, int index) {
  return *new QtButton(*surface_, ControlObjectName(name, index));
}

Control& QtMainWindow::MakeTextBox(const std::string& name) {
  return *new QtTextBox(*surface_, ControlObjectName(name, -1));
}

ScrollBar& QtMainWindow::MakeScrollBar(const std::string& name) {
  return *new QtScrollBar(*surface_, ControlObjectName(name, -1));
}

Timer& QtMainWindow::MakeTimer(const std::string& name) {
  timers_.push_back(std::make_unique<QtTimer>(this, ControlObjectName(name, -1)));
  return *timers_.back();
}

MenuItem& QtMainWindow::MakeMenuItem(const std::string& name, int index, const std::string& parent,
                                     const std::string& caption, const std::string& shortcut) {
  const QString objectName = ControlObjectName(name, index);
  if (parent.empty()) {
    auto menu = std::make_unique<QtTopMenu>(*menuBar(), objectName, caption,
                                            [this] { UpdateMenuBarVisibility(); });
    topMenus_[name] = menu.get();
    menuItems_.push_back(std::move(menu));
  } else {
    const auto sub = submenus_.find(parent);
    QtTopMenu& top = sub != submenus_.end() ? *sub->second : *topMenus_.at(parent);
    menuItems_.push_back(std::make_unique<QtMenuAction>(top, *this, objectName, caption, shortcut));
  }
  return *menuItems_.back();
}

MenuItem& QtMainWindow::MakeSubmenu(const std::string& name, const std::string& parent,
                                    const std::string& caption) {
  auto menu =
      std::make_unique<QtTopMenu>(*topMenus_.at(parent), ControlObjectName(name, -1), caption);
  // Its items find it as they find a top-level menu; the menu bar's visibility does not.
  submenus_[name] = menu.get();
  menuItems_.push_back(std::move(menu));
  return *menuItems_.back();
}

void QtMainWindow::UpdateMenuBarVisibility() {
  bool anyShown = false;
  for (const auto& [name, menu] : topMenus_) anyShown = anyShown || menu->Shown();
  menuBar()->setVisible(anyShown);
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  CallHandler(onClose);
  event->accept();
}

void QtMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) ApplyPlacement();
}

void QtMainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Some window systems report the frame only after the window is up; keep the outer size.
  if (placed_ && frameGeometry().size() - geometry().size() != appliedFrame_) ApplyPlacement();
}

}  // namespace vel
