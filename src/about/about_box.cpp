// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_box.h"

#include <memory>
#include <string>

#include "app/controls_setup.h"
#include "app/fixed_settings.h"

namespace vel {
namespace {

constexpr Rgb kYellow{255, 255, 0};
// The logo as a vector picture, beside the bitmap in the application folder.
constexpr const char* kLogoVectorFileName = "logo.svg";

constexpr const char* kPromotion =
    "Vellanor charts your physical, emotional and intellectual biorhythms, reads out any "
    "day in plain words and finds the days on which all three cycles meet.\n\n"
    "Made by Quintaro, makers of small, friendly desktop programs. Visit our web site!";

}  // namespace

void AboutBox::Load() {
  Dialog& d = app_.forms.CreateDialog("frmAbout");
  frmAbout_ = &d;
  d.SetCaption("About Vellanor");
  d.SetColors(kYellow, kYellow);
  double screenWidth = 0, screenHeight = 0;
  app_.window.ScreenSizeTwips(screenWidth, screenHeight);
  d.SetPlacementTwips(Place{(screenWidth - kAboutWidthTwips) / 2,
                            (screenHeight - kAboutHeightTwips) / 2, kAboutWidthTwips,
                            kAboutHeightTwips});
  // The vector logo draws sharp at every pixel ratio; the bitmap where only it was copied.
  const std::string vectorLogo = app_.state.AppPath + kLogoVectorFileName;
  const std::string logo =
      app_.forms.Files().FileExists(vectorLogo) ? vectorLogo : app_.state.AppPath + kLogoFileName;
  d.AddPicture("logoPicture", Place{120, 120, 2700, 3000}, logo, "Quintaro logo");
  d.AddPanel("textPanel", Place{2880, 120, 4095, 1815}, kPromotion,
             FontSpec{"Comic Sans MS", 9.75, false, true});
  // The platform keeps the window for the whole run, so it may outlive this box: OK needs only
  // the window, and the web button reaches the box only while it is there.
  d.AddButton("okButton", Place{4440, 2040, 975, 495}, "&OK", kButtonFont, [&d] { d.Dismiss(); });
  d.AddButton("webSiteButton", Place{120, 3180, 2715, 315}, "&Visit Quintaro's Web Site",
              kButtonFont, [box = weak_from_this()] {
                if (const std::shared_ptr<AboutBox> about = box.lock()) about->VisitWebSite();
              });
}

void AboutBox::Show() {
  if (frmAbout_ == nullptr) Load();
  frmAbout_->ShowModal();
}

void AboutBox::VisitWebSite() {
  const std::string address = kMakerWebAddress;
  if (app_.forms.OpenUrl(address)) return;
  app_.forms.ShowMessage(
      "An error has occurred trying to go on-line. Try connecting to the internet in your usual "
      "manner and connect to:\r\n\r\n" +
          address,
      MessageButtons::Ok, MessageIcon::Critical, "On-Line Access Error");
}

// Why the help page was not shown, from what is at its place.
std::string HelpPageProblem(FileKind kind) {
  switch (kind) {
    case FileKind::Missing:
      return "there is no such file";
    case FileKind::Folder:
      return "it is a folder";
    case FileKind::Other:
      return "it is not a regular file (a pipe, a device, a socket or a broken link), so it is "
             "not read";
    case FileKind::Foreign:
      return "it is a link that someone else made in a shared folder, which is not followed";
    case FileKind::Regular:
      break;
  }
  return "it could not be read";
}

void ShowHelpContents(App& app) {
  const std::string path = app.state.AppPath + kHelpFileName;
  // Only a regular file is handed to the viewer: a FIFO at the page's place would keep the
  // window waiting for a writer that never comes.
  const FileKind kind = app.forms.Files().KindOf(path);
  if (kind == FileKind::Regular && app.forms.ShowHelp(path)) return;
  app.forms.ShowMessage(
      "The help page " + path + " could not be opened: " + HelpPageProblem(kind) + ".",
      MessageButtons::Ok, MessageIcon::Exclamation, "Help");
}

void InstallAbout(App& app) {
  // The About hook owns the box; the box goes with the App's hooks.
  auto about = std::make_shared<AboutBox>(app);
  app.hooks.about = [about] { about->Show(); };
  app.hooks.helpContents = [&app] { ShowHelpContents(app); };
}

}  // namespace vel
