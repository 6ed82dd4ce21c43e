// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu's desktop services for the tests: the menu's answer and the file names are
// scripted, the clipboard and the pictures written are recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/calendar_writer.h"
#include "platform/chart_menu_platform.h"

namespace vel {

class RecordingChartMenu : public ChartMenuPlatform {
 public:
  int nextPick = -1;
  std::string nextSaveName;        // empty: the dialog is cancelled
  std::string pictureError;        // what the next picture write gives
  std::vector<std::string> shown;  // the items of the last menu shown
  int menus = 0;
  std::string clipboardText;
  int clipboardPictures = 0;
  std::vector<std::string> asked;  // suggested names, in order
  std::vector<std::string> pictures;
  // Runs while the menu is up, before it gives its answer.
  std::function<void()> whileShown;

  int ShowMenu(const std::vector<std::string>& items) override {
    ++menus;
    shown = items;
    if (whileShown) whileShown();
    return nextPick;
  }
  void CopyScreen(const std::string& text) override {
    clipboardText = text;
    ++clipboardPictures;
  }
  std::string AskSaveName(ChartFileKind, const std::string& suggestedName) override {
    asked.push_back(suggestedName);
    return nextSaveName;
  }
  Result<void> SaveScreenPicture(const std::string& path) override {
    if (!pictureError.empty()) return Failure(pictureError);
    pictures.push_back(path);
    return {};
  }
};

// A calendar writer that lists each event's UID and summary, one a line.
class RecordingCalendarWriter : public CalendarWriter {
 public:
  bool WriteCalendar(const CalendarEventSource& events, std::optional<int> /*remindMinutes*/,
                     const TextSink& sink) const override {
    return events([&sink](const CalendarEvent& event) {
      return sink(event.uid + " " + event.summary + "\n");
    });
  }
};

}  // namespace vel
