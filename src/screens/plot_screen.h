// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's part in the main window: its drawing, its scroll bars, the triple search,
// the readout, Print and OK.
#pragma once

#include <array>

#include "app/app.h"
#include "app/owned_controls.h"
#include "screens/plot_view.h"

namespace vel {

// The controls shown with the plot screen and hidden when it is left, besides the readout's
// labels: printButton, plotOkButton, searchButton and the two bars. stopSearchButton stands in
// for searchButton while a search walks, and is shown only then.
std::array<Control*, 5> PlotScreenControls(const PlotControls& c);

class PlotScreen final : public ScreenPart {
 public:
  // Makes the screen's controls, hidden, and installs their handlers.
  explicit PlotScreen(App& app);

  void LayOut() override;
  // SwitchScreen(Plot): the chosen scheme's background, the screen's controls with the day bar
  // focused, and the window starting, and marked, at the start date.
  void Enter() override;
  // The whole screen, on every repaint while it shows.
  void Draw() override;
  // The exit: a search stops where it is.
  void Stop() override;
  // plotOkButton, "&OK": hides the plot screen's controls, clears the surface to white and
  // returns to the main screen.
  void Leave();

  // What the screen's parts work on.
  PlotView& View() { return view_; }
  const PlotView& View() const { return view_; }
  // True once the program's exit has run.
  bool Ended() const { return app_.Ended(); }
  const PlotControls& Parts() const { return c_; }
  const OwnedControls& Owned() const { return owned_; }

 private:
  App& app_;
  OwnedControls owned_;
  PlotControls c_;
  PlotView view_;
};

// The plot screen of the main window (InstallScreens made it).
PlotScreen& PlotScreenOf(const App& app);

}  // namespace vel
