// SPDX-License-Identifier: GPL-3.0-or-later
// The recording platform: the whole desktop in memory, for fast and exact tests.
//
// Controls hold their properties; scroll-bar change events run inside the writes that cause
// them; every surface and printer call is logged as a line of text; files live in a map;
// message-box answers and today's date are set by the test; timers tick when the test says. Posted
// events (repaint requests) wait until ProcessEvents delivers them, as in a real event loop.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "platform/recording/recording_controls.h"
#include "platform/recording/recording_dialog.h"
#include "platform/recording/recording_files.h"
#include "platform/recording/recording_preferences.h"
#include "platform/recording/recording_surface.h"
#include "platform/recording/recording_translator.h"

namespace vel {

class RecordingToolbar : public Toolbar {
 public:
  explicit RecordingToolbar(std::function<void()> resized) : resized_(std::move(resized)) {}
  void SetShown(bool visible) override;
  bool Shown() const override { return visible_; }
  void SetHeightTwips(double height) override { heightTwips_ = height; }
  double HeightTwips() const { return heightTwips_; }
  double Top() const override { return -HeightUnits(); }
  double HeightUnits() const override;
  // Virtual units per twip in y, set by the window from its surface's size.
  double yUnitsPerTwip = 0;

 private:
  std::function<void()> resized_;
  bool visible_ = true;
  double heightTwips_ = 0;
};

class RecordingWindow : public Window {
 public:
  RecordingWindow();

  // Screen size in twips; 800 x 600 pixels at 96 dots per inch unless a test says otherwise.
  double screenWidthTwips = 12000, screenHeightTwips = 9000;
  int busyPointerChanges = 0;
  bool busy = false;
  FontSpec font;

  RecordingSurface surface;
  RecordingToolbar toolbar;

  // A label, button or text box by name (and element of a control array).
  RecordingControl& Find(const std::string& name, int index = -1);
  // A scroll bar by name.
  RecordingScrollBar& Bar(const std::string& name);
  // Any control, whatever its kind, for checks that span kinds.
  Control& Any(const std::string& name, int index = -1);
  RecordingMenuItem& Menu(const std::string& name, int index = -1);
  RecordingTimer& FindTimer(const std::string& name);
  RecordingToolButton& ToolButtonAt(int index);
  bool HasControl(const std::string& name, int index = -1) const;
  // Runs a menu item's click as the user can: only when it and its menu are shown and no
  // modal window keeps input from the main window.
  bool ClickMenu(const std::string& name, int index = -1);
  // A shortcut key: works only while the item's menu is shown and input is not blocked.
  bool PressShortcut(const std::string& key);
  // A click on a toolbar button: only while the toolbar is shown and input is not blocked.
  bool ClickToolButton(int index);
  bool MenuBarVisible() const;
  // Every control with its name, in the order of creation, for checks that span all of them.
  std::vector<std::pair<std::string, Control*>> AllControls();
  // Whether a modal window keeps input from the main window; set by the platform.
  std::function<bool()> inputBlocked;

  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void ScreenSizeTwips(double& width, double& height) const override;
  void SetPlacementTwips(const Place& place) override {
    placement_ = place;
    AreaChanged();
  }
  Place PlacementTwips() const override { return placement_; }
  void SetBaseFont(const FontSpec& f) override;
  void SetBusyPointer(bool isBusy) override;
  void SetIcon(const std::string& picturePath) override { iconPath = picturePath; }
  std::string iconPath;
  Surface& GetSurface() override { return surface; }
  Toolbar& GetToolbar() override { return toolbar; }
  void TakeKeyboardFocus() override { focused_ = nullptr; }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  // Every text announced to a screen reader, oldest first.
  std::vector<std::string> announcements;
  void FitCaptionsTogether(const std::vector<GroupedLabel>& labels) override {
    captionGroups.push_back(labels);
  }
  // The groups of labels the program had fitted together, in the order it made them.
  std::vector<std::vector<GroupedLabel>> captionGroups;
  // The control that holds the keyboard focus, shown or not; empty when the window holds it.
  std::string FocusHolderName();
  ToolButton& MakeToolButton(int index, const Place& placeTwips,
                             const std::string& picture) override;
  Control& MakeLabel(const std::string& name, int index) override;
  Control& MakeButton(const std::string& name, int index) override;
  Control& MakeTextBox(const std::string& name) override;
  ScrollBar& MakeScrollBar(const std::string& name) override;
  Timer& MakeTimer(const std::string& name) override;
  MenuItem& MakeMenuItem(const std::string& name, int index, const std::string& parent,
                         const std::string& caption, const std::string& shortcut) override;
  MenuItem& MakeSubmenu(const std::string& name, const std::string& parent,
                        const std::string& caption) override;

 private:
  // The item's menu, and the menu that menu is in, are shown.
  bool MenusAboveShown(const RecordingMenuItem& item);
  // The name as on the Qt platform: "name", or "name_3" for element 3 of a control array.
  static std::string Key(const std::string& name, int index);
  RecordingControl& Add(const std::string& name, int index, const std::string& kind);
  // Throws when a control of that name exists already.
  void CheckNew(const std::string& key) const;
  bool InputBlocked() const { return inputBlocked && inputBlocked(); }
  void AreaChanged();

  std::string caption_;
  Place placement_;
  std::map<std::string, std::unique_ptr<RecordingControl>> controls_;
  std::map<std::string, std::unique_ptr<RecordingScrollBar>> bars_;
  std::vector<std::pair<std::string, Control*>> controlOrder_;
  Control* focused_ = nullptr;  // the control that holds the keyboard focus
  std::map<std::string, std::unique_ptr<RecordingMenuItem>> menus_;
  std::map<std::string, std::unique_ptr<RecordingTimer>> timers_;
  std::vector<std::unique_ptr<RecordingToolButton>> toolButtons_;
};

class RecordingPrinter : public Printer {
 public:
  // "Font Courier New 12", "Line 10 <text>", "Open 10 <text>", "NewPage", "EndDocument".
  std::vector<std::string> log;
  // What EndDocument gives.
  PrintOutcome endResult = PrintEnd::Written;
  FontSpec font;

  void SetFont(const FontSpec& f) override;
  void PrintLine(const std::string& text, int column, bool endLine = true) override;
  void NewPage() override;
  PrintOutcome EndDocument() override;
  // The printed pages as text: a line printed from column c starts with c - 1 blanks.
  std::vector<std::vector<std::string>> Pages() const;
};

struct RecordedMessage {
  std::string text;
  MessageButtons buttons;
  MessageIcon icon;
  std::string title;
};

// The in-memory files are a part of the platform object itself, so that a test scripts them
// where it scripts everything else (forms.files, forms.appFolder, ...).
class RecordingForms : public Forms, public RecordingFiles {
 public:
  RecordingForms();

  RecordingWindow window;
  RecordingPrinter printer;
  RecordingPreferences preferences;
  RecordingTranslator texts;

  // Scripted answers to message boxes, taken in order; OK when none is left.
  std::deque<MessageResult> answers;
  std::vector<RecordedMessage> messages;
  std::vector<std::string> notes;  // the lines for standard error
  CalendarDate today{3, 15, 2024};
  bool quit = false;

  std::vector<std::string> helpShown;
  std::vector<std::string> urlsOpened;
  bool urlOpenWorks = true;

  // Delivers posted events (pending repaint requests), as the event loop does between handlers.
  void ProcessEvents();

  Window& MainWindow() override { return window; }
  MessageResult ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                            const std::string& title) override;
  void Note(const std::string& text) override { notes.push_back(text); }
  CalendarDate Today() override { return today; }
  void Quit() override { quit = true; }
  FileAccess& Files() override { return *this; }
  Preferences& GetPreferences() override { return preferences; }
  const Translator& Texts() override { return texts; }
  Printer& GetPrinter() override { return printer; }
  bool ShowHelp(const std::string& path) override;
  bool OpenUrl(const std::string& url) override;

  Dialog& CreateDialog(const std::string& name) override;
  // The dialogs created so far, in order.
  std::vector<std::unique_ptr<RecordingDialog>> dialogs;
  // A dialog by name; null when none was created.
  RecordingDialog* FindDialog(const std::string& name);
  // Whether a modal dialog is shown, so the main window would take no input.
  bool ModalShown() const;
};

}  // namespace vel
