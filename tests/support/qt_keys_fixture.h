// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the real Qt platform, driven by key presses as the window system would
// deliver them: to an open menu or modal box when there is one, else to the main window, so
// that focus and Qt's own key handling decide who gets each key. Header-only, like the fixture
// it builds on.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <vector>

#include "support/qt_app_fixture.h"

namespace vel::testing {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
inline Key Alt(Qt::Key key) {
  return Key{key, Qt::AltModifier};
}

class QtKeysFixture : public ::testing::Test, public QtAppFixture {
 protected:
  void SetUp() override {
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  // The window a key goes to: an open menu or modal box takes the keys, else the main window.
  static QWindow* KeyWindow(QWidget& main) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal->windowHandle();
    return main.windowHandle();
  }
  void Press(const Key& key) {
    QTest::keyClick(KeyWindow(window()), key.key, key.modifiers);
    Settle();
  }
  void Press(const std::vector<Key>& keys) {
    for (const Key& key : keys) Press(key);
  }
};

}  // namespace vel::testing
