// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up figures: a minimal Qt 6 program that shows an empty main window of
// Vellanor's size the same way, with a menu bar of two menus (the least a desktop window shows,
// and what makes the toolkit load its fonts). Linked to Qt Widgets alone, so that it pays for
// no other library. Started by startup_bench.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vel::bench::FirstPaint firstPaint;
  application.installEventFilter(&firstPaint);
  QMainWindow window;
  window.menuBar()->addMenu("&View");
  window.menuBar()->addMenu("&Help");
  const QSize screen = QGuiApplication::primaryScreen()->size();
  window.setFixedSize(screen * 0.9);
  window.move(screen.width() / 20, screen.height() / 20);
  window.show();
  return QApplication::exec();
}
