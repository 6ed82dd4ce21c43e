// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/information_screen.h"

#include <algorithm>
#include <optional>

#include "app/documents.h"
#include "app/fixed_settings.h"
#include "app/screen_switch.h"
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
PrintOutcome PrintPages(App& app, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  Printer& printer = app.forms.GetPrinter();
  std::size_t next = 0;
  int page = 1;
  do {
    if (page > 1) printer.NewPage();
    PrintPageHead(app.forms.Texts(), printer, page);
    const std::size_t end =
        std::min(lines.size(), next + static_cast<std::size_t>(kInstructionLinesPerPage));
    for (; next < end; ++next) printer.PrintLine(lines[next], kPrintMargin);
    ++page;
  } while (next < lines.size());
  return printer.EndDocument();
}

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

void DrawInformation(App& app) {
  DrawShadowBox(app.surface, Palette::Red, Palette::DarkBlue, 3, 10, 21, 62);
}

void EnterInformation(App& app) {
  app.state.ScreenMode = Screen::Information;
  app.c.instructionText->SetShown(true);
  app.c.instructionOkButton->SetShown(true);
  app.c.instructionPrintButton->SetShown(true);
  app.c.instructionText->TakeFocus();  // the arrow and page keys scroll the text at once
}

void InstructDone(App& app) {
  app.c.instructionText->SetShown(false);
  app.c.instructionOkButton->SetShown(false);
  app.c.instructionPrintButton->SetShown(false);
  EraseBox(app.surface, 1, 30, 25, 49);
  ReturnToMain(app);
}

void InstructPrint(App& app) {
  if (!ConfirmPrinter(app.forms)) return;
  const std::string path = DocumentPath(app.forms, app.state.AppPath, kInstructionPrintFile);
  std::optional<PrintOutcome> outcome;  // none: nothing to print
  {
    const BusyPointer busy(app.window);
    if (const Result<std::string> text = app.forms.Files().ReadFile(path); text.ok()) {
      outcome = PrintPages(app, text.value());
    }
  }
  if (outcome) {
    ReportPrintOutcome(app, *outcome);
    return;
  }
  const Translator& texts = app.forms.Texts();
  //: %1 is the file's path.
  app.forms.ShowMessage(Substitute(texts.Translate("Information",
                                                   "The printable instructions %1 are missing or "
                                                   "cannot be read; nothing was printed."),
                                   {path}),
                        MessageButtons::Ok, MessageIcon::Critical,
                        texts.Translate("Printing", "Print"));
}

void InstallInformationScreen(App& app) {
  app.hooks.enterInformation = [&app] { EnterInformation(app); };
  app.hooks.drawInformation = [&app] { DrawInformation(app); };
  app.c.instructionOkButton->onClick = [&app] { InstructDone(app); };
  app.c.instructionPrintButton->onClick = [&app] { InstructPrint(app); };
}

}  // namespace vel
