// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chart_picture.h"

#include "app/app.h"
#include "screens/install.h"

namespace vel {
namespace {

// Puts a loaded app on the plot screen of the request: its dates, its window and its marked
// day. The next repaint draws it.
void ShowPlotForPicture(App& app, const PictureRequest& request) {
  AppState& s = app.state;
  app.SetDates(request.birth, request.start);
  s.Colours = request.colours;
  app.SwitchScreen(Screen::Plot);
  s.Chart.MarkDay(request.marked);
}

}  // namespace

Result<void> PlotPictureWriter::WritePicture(const PictureRequest& request) const {
  const std::unique_ptr<PictureWindow> window = windows_.Open();
  App app(window->WindowForms());
  InstallScreens(app);
  app.LoadWithoutSettings(request.birth, window->PlaceForClientArea(request.width, request.height));
  ShowPlotForPicture(app, request);
  return window->WriteClientArea(request.path, request.format, request.width, request.height);
}

}  // namespace vel
