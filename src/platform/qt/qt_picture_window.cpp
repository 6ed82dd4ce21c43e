// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_picture_window.h"

#include <QCoreApplication>

#include "platform/qt/qt_chart_image.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_units.h"

namespace vel {
namespace {

// Each picture window has a QtForms of its own, and so a main window of its own, apart from the
// program's real one.
class QtPictureWindow : public PictureWindow {
 public:
  explicit QtPictureWindow(QApplication& application) : forms_(application) {}

  Forms& WindowForms() override { return forms_; }

  Place PlaceForClientArea(int width, int height) override {
    // Twips per pixel at the window's logical DPI. At 96 dpi, a width of 100 pixels becomes 100 ×
    // kTwipsPerInch / 96 twips.
    const double twipsPerPixel = kTwipsPerInch / forms_.MainWindowWidget().logicalDpiX();
    return Place{0, 0, width * twipsPerPixel, height * twipsPerPixel};
  }

  Result<void> WriteClientArea(const std::string& path, PictureFormat format, int width,
                               int height) override {
    QtMainWindow& window = forms_.MainWindowWidget();
    // Laid out and drawn as if shown, but never put on a screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // show() followed by processEvents() lets the pending layout and resize events run before the
    // surface is drawn into the picture.
    window.show();
    QCoreApplication::processEvents();
    return WriteScreenPicture(window.SurfaceWidget(), ToQString(path), format,
                              QSize(width, height));
  }

 private:
  QtForms forms_;
};

}  // namespace

// Every call opens a new offscreen window on the same application.
std::unique_ptr<PictureWindow> QtPictureWindows::Open() const {
  return std::make_unique<QtPictureWindow>(application_);
}

}  // namespace vel
