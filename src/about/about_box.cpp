// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_box.h"

#include <memory>
#include <string>

#include "app/controls_setup.h"
#include "app/documents.h"
#include "app/fixed_settings.h"

namespace vel {
namespace {

constexpr Rgb kYellow{255, 255, 0};
// The logo as a vector picture, beside the bitmap in the application folder.
constexpr const char* kLogoVectorFileName = "logo.svg";

}  // namespace

void AboutBox::Load() {
  const Translator& texts = forms_.Texts();
  Dialog& d = forms_.CreateDialog("frmAbout");
  frmAbout_ = &d;
  //: The About window's title.
  d.SetCaption(texts.Translate("About", "About Vellanor"));
  d.SetColors(kYellow, kYellow);
  double screenWidth = 0, screenHeight = 0;
  forms_.MainWindow().ScreenSizeTwips(screenWidth, screenHeight);
  d.SetPlacementTwips(Place{(screenWidth - kAboutWidthTwips) / 2,
                            (screenHeight - kAboutHeightTwips) / 2, kAboutWidthTwips,
                            kAboutHeightTwips});
  // The vector logo draws sharp at every pixel ratio; the bitmap where only it was copied.
  const std::string vectorLogo = appPath_ + kLogoVectorFileName;
  const std::string logo =
      forms_.Files().FileExists(vectorLogo) ? vectorLogo : appPath_ + kLogoFileName;
  //: What a screen reader calls the maker's logo in the About window.
  const std::string logoName = texts.Translate("About", "Quintaro logo");
  d.AddPicture("logoPicture", Place{120, 120, 2700, 3000}, logo, logoName);
  //: The About window's text, in a small panel: keep it about as long.
  const std::string promotion = texts.Translate(
      "About",
      "Vellanor charts your physical, emotional and intellectual biorhythms, reads out any day in "
      "plain words and finds the days on which all three cycles meet.\n\nMade by Quintaro, makers "
      "of small, friendly desktop programs. Visit our web site!");
  d.AddPanel("textPanel", Place{2880, 120, 4095, 1815}, promotion,
             FontSpec{"Comic Sans MS", 9.75, false, true});
  // The platform keeps the window for the whole run, so it may outlive this box: OK needs only
  // the window, and the web button reaches the box only while it is there.
  d.AddButton("okButton", Place{4440, 2040, 975, 495}, texts.Translate("About", "&OK"), kButtonFont,
              [&d] { d.Dismiss(); });
  d.AddButton("webSiteButton", Place{120, 3180, 2715, 315},
              texts.Translate("About", "&Visit Quintaro's Web Site"), kButtonFont,
              [box = weak_from_this()] {
                if (const std::shared_ptr<AboutBox> about = box.lock()) about->VisitWebSite();
              });
}

void AboutBox::Show() {
  if (frmAbout_ == nullptr) Load();
  frmAbout_->ShowModal();
}

void AboutBox::VisitWebSite() {
  const std::string address = kMakerWebAddress;
  if (forms_.OpenUrl(address)) return;
  const Translator& texts = forms_.Texts();
  //: %1 is the maker's web address.
  forms_.ShowMessage(
      Substitute(texts.Translate("About",
                                 "An error has occurred trying to go on-line. Try connecting to "
                                 "the internet in your usual manner and connect to:\r\n\r\n%1"),
                 {address}),
      MessageButtons::Ok, MessageIcon::Critical, texts.Translate("About", "On-Line Access Error"));
}

namespace {

// Why the help page (%1) was not shown, from what is at its place.
std::string HelpPageProblem(const Translator& texts, FileKind kind) {
  switch (kind) {
    case FileKind::Missing:
      return texts.Translate("Help",
                             "The help page %1 could not be opened: there is no such file.");
    case FileKind::Folder:
      return texts.Translate("Help", "The help page %1 could not be opened: it is a folder.");
    case FileKind::Other:
      return texts.Translate("Help",
                             "The help page %1 could not be opened: it is not a regular file (a "
                             "pipe, a device, a socket or a broken link), so it is not read.");
    case FileKind::Foreign:
      return texts.Translate("Help",
                             "The help page %1 could not be opened: it is a link that someone "
                             "else made in a shared folder, which is not followed.");
    case FileKind::Regular:
      break;
  }
  return texts.Translate("Help", "The help page %1 could not be opened: it could not be read.");
}

}  // namespace

void ShowHelpContents(Forms& forms, const std::string& appPath) {
  const std::string path = DocumentPath(forms, appPath, kHelpFileName);
  // Only a regular file is handed to the viewer: a FIFO at the page's place would keep the
  // window waiting for a writer that never comes.
  const FileKind kind = forms.Files().KindOf(path);
  if (kind == FileKind::Regular && forms.ShowHelp(path)) return;
  const Translator& texts = forms.Texts();
  //: The title of the message that says why the help page was not shown.
  const std::string title = texts.Translate("Help", "Help");
  forms.ShowMessage(Substitute(HelpPageProblem(texts, kind), {path}), MessageButtons::Ok,
                    MessageIcon::Exclamation, title);
}

void InstallAbout(App& app) {
  // The About hook owns the box; the box goes with the App's hooks.
  auto about = std::make_shared<AboutBox>(app.forms, app.state.AppPath);
  app.SetAbout([about] { about->Show(); });
  app.SetHelpContents([&app] { ShowHelpContents(app.forms, app.state.AppPath); });
}

}  // namespace vel
