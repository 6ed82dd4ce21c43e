// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vel {
namespace {

// What the window manager's frame may take around the window, in logical pixels: before the
// window is shown its frame is not known.
constexpr int kFrameAllowance = 48;

// A dialog opens on its parent's screen; before it is first shown it knows no screen of its own.
const QScreen* ScreenOf(const QWidget& window) {
  const QWidget* parent = window.parentWidget();
  const QScreen* screen = parent != nullptr ? parent->screen() : window.screen();
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void FitToScreen(QWidget& window, QSize designed) {
  const QScreen* shown = ScreenOf(window);
  if (shown == nullptr) {
    window.resize(designed);
    return;
  }
  const QRect free = shown->availableGeometry();
  const QSize bounded = designed.boundedTo(QSize(std::max(1, free.width() - kFrameAllowance),
                                                 std::max(1, free.height() - kFrameAllowance)));
  window.resize(bounded);
  // The window cannot be made smaller than its layout allows (longer texts in some languages
  // ask for more): centred on the size it will really have, it stays on the screen when it fits
  // at all, even if the frame's allowance does not.
  const QSize size = bounded.expandedTo(window.minimumSizeHint()).boundedTo(free.size());
  window.move(free.left() + std::max(0, (free.width() - size.width()) / 2),
              free.top() + std::max(0, (free.height() - size.height()) / 2));
}

}  // namespace vel
