// SPDX-License-Identifier: GPL-3.0-or-later
// The About window frmAbout, the help contents and the link to the maker's web site.
//
// frmAbout is created, centred on the screen, the first time it is shown, and only hidden
// by its OK button, so later showings reuse it at the place the user left it. It is modal
// and has no close button: OK is its only way out.
#pragma once

#include <memory>
#include <string>

#include "app/app.h"

namespace vel {

inline constexpr double kAboutWidthTwips = 7035;
inline constexpr double kAboutHeightTwips = 3585;

// Made shared (InstallAbout): the window's web button holds the box weakly.
class AboutBox : public std::enable_shared_from_this<AboutBox> {
 public:
  // appPath: the application folder the main window's start-up finds (its logo files), read when
  // the box is first shown.
  AboutBox(Forms& forms, const std::string& appPath) : forms_(forms), appPath_(appPath) {}

  // The About action: shows the window modally, creating it on first use.
  void Show();
  // The web button: opens the maker's address; a failure of the call shows a message.
  void VisitWebSite();

 private:
  void Load();

  Forms& forms_;
  const std::string& appPath_;
  Dialog* frmAbout_ = nullptr;
};

// Help > Contents, F1 and toolbar button 3: the help page in the help window, at its top.
void ShowHelpContents(Forms& forms, const std::string& appPath);

// Sets the About and Help Contents hooks of the main window.
void InstallAbout(App& app);

}  // namespace vel
