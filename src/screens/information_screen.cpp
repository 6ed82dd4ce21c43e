// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/information_screen.h"

#include <algorithm>
#include <optional>

#include "app/app.h"
#include "app/controls_setup.h"
#include "app/documents.h"
#include "app/fixed_settings.h"
#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "screens/printing.h"

namespace vel {
namespace {

void PrintPageHead(const Translator& texts, Printer& printer, int page) {
  for (int i = 0; i < 4; ++i) printer.PrintLine("", kPrintMargin);
  printer.PrintLine(texts.TranslateMarked("Printout", kPrintBanner), kPrintMargin);
  //: The head of each printed page of the instructions: %1 is the page's number.
  printer.PrintLine(Substitute(texts.Translate("Printout", "Page %1"), {DigitsText(page)}),
                    kPrintMargin);
  for (int i = 0; i < 2; ++i) printer.PrintLine("", kPrintMargin);
}

// Pages are cut only between lines that exist, so a file whose length is a multiple of 46
// ends on a full page with no empty page after it; an empty file prints the head of page 1
// alone.
PrintOutcome PrintPages(const Translator& texts, Printer& printer, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t next = 0;
  int page = 1;
  do {
    if (page > 1) printer.NewPage();
    PrintPageHead(texts, printer, page);
    const std::size_t end =
        std::min(lines.size(), next + static_cast<std::size_t>(kInstructionLinesPerPage));
    for (; next < end; ++next) printer.PrintLine(lines[next], kPrintMargin);
    ++page;
  } while (next < lines.size());
  return printer.EndDocument();
}

const FontSpec kInstructButtonFont{"Arial", 9, true, false};

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

InformationScreen::InformationScreen(App& app) : app_(app), owned_(app.window) {
  c_.instructionText = &owned_.TextBox("instructionText");
  c_.instructionOkButton = &owned_.Button("instructionOkButton");
  c_.instructionPrintButton = &owned_.Button("instructionPrintButton");
  const Translator& texts = app.forms.Texts();
  //: What a screen reader calls the text of the Information screen.
  c_.instructionText->SetSpokenName(texts.Translate("Information", "Bio-Rhythms Information"));
  c_.instructionText->SetBackColor(Rgb{255, 255, 255});
  c_.instructionText->SetForeColor(Rgb{0, 0, 0});
  // The buttons' captions; "&" comes before the access key.
  c_.instructionOkButton->SetCaption(texts.Translate("Information", "&OK"));
  c_.instructionPrintButton->SetCaption(texts.Translate("Information", "&Print"));
  c_.instructionOkButton->onClick = [this] { InstructDone(); };
  c_.instructionPrintButton->onClick = [this] { InstructPrint(); };
}

void InformationScreen::Load() {
  const std::string path = DocumentPath(app_.forms, app_.state.AppPath, "info.txt");
  const Result<std::string> text = app_.forms.Files().ReadFile(path);
  //: Shown in place of the instructions: %1 is the file's path.
  c_.instructionText->SetCaption(
      text.ok()
          ? text.value()
          : Substitute(app_.forms.Texts().Translate(
                           "Information", "The instruction file %1 is missing or unreadable."),
                       {path}));
}

void InformationScreen::LayOut() {
  const double base = app_.state.BaseFontSize;
  c_.instructionOkButton->SetCaptionFont(WithWindow(kInstructButtonFont, base));
  c_.instructionPrintButton->SetCaptionFont(WithWindow(kInstructButtonFont, base));
  c_.instructionText->SetPlace(Place{88, 49, 464, 238});
  c_.instructionText->SetCaptionFont(WindowFont(base));
  c_.instructionOkButton->SetPlace(Place{248, 294, 64, 21});
  c_.instructionPrintButton->SetPlace(Place{336, 294, 64, 21});
}

void InformationScreen::Draw() {
  DrawShadowBox(app_.surface, Palette::Red, Palette::DarkBlue, 3, 10, 21, 62);
}

void InformationScreen::Enter() {
  app_.state.ScreenMode = Screen::Information;
  c_.instructionText->SetShown(true);
  c_.instructionOkButton->SetShown(true);
  c_.instructionPrintButton->SetShown(true);
  c_.instructionText->TakeFocus();  // the arrow and page keys scroll the text at once
}

void InformationScreen::InstructDone() {
  c_.instructionText->SetShown(false);
  c_.instructionOkButton->SetShown(false);
  c_.instructionPrintButton->SetShown(false);
  EraseBox(app_.surface, 1, 30, 25, 49);
  app_.ReturnToMain();
}

void InformationScreen::InstructPrint() {
  if (!ConfirmPrinter(app_.forms)) return;
  const std::string path = DocumentPath(app_.forms, app_.state.AppPath, kInstructionPrintFile);
  std::optional<PrintOutcome> outcome;  // none: nothing to print
  {
    const BusyPointer busy(app_.window);
    if (const Result<std::string> text = app_.forms.Files().ReadFile(path); text.ok()) {
      outcome = PrintPages(app_.forms.Texts(), app_.forms.GetPrinter(), text.value());
    }
  }
  if (outcome) {
    ReportPrintOutcome(app_.forms, *outcome);
    return;
  }
  const Translator& texts = app_.forms.Texts();
  //: %1 is the file's path.
  app_.forms.ShowMessage(Substitute(texts.Translate("Information",
                                                    "The printable instructions %1 are missing or "
                                                    "cannot be read; nothing was printed."),
                                    {path}),
                         MessageButtons::Ok, MessageIcon::Critical,
                         texts.Translate("Printing", "Print"));
}

InformationScreen& InformationScreenOf(const App& app) {
  // InstallScreens makes the Information screen's object an InformationScreen.
  return dynamic_cast<InformationScreen&>(*app.ScreenOf(Screen::Information));
}

}  // namespace vel
