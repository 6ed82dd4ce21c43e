// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services the program is written against.
//
// Everything above this header sees the desktop only through these classes: the scaled
// drawing surface of the main window, its controls and menus, timers, message boxes, the
// printer, files, and today's date. Two implementations exist: one on Qt 6 Widgets
// for users, and a recording one that draws nothing and logs every call, for the tests.
//
// Units: surface coordinates and control places are virtual units of the 640 x 350 space
// (origin top-left, y down); window places and the toolbar are in twips (1/1440 inch).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/result.h"
#include "calendar/calendar_date.h"
#include "platform/translator.h"

namespace vel {

// The surface's virtual space, whatever the window's size in pixels.
inline constexpr double kVirtualWidth = 640.0;
inline constexpr double kVirtualHeight = 350.0;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The fixed 16-colour palette, in the order of its indices 0..15.
enum class Palette : std::uint8_t {
  Black,
  DarkBlue,
  DarkGreen,
  DarkCyan,
  DarkRed,
  DarkMagenta,
  DarkYellow,
  LightGrey,
  DarkGrey,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Yellow,
  White,
};
Rgb PaletteColor(Palette colour);
// The palette colour that is exactly this colour, if any.
std::optional<Palette> PaletteOf(Rgb colour);

// Dashes and dots are counted in line widths, and each line drawn starts its pattern afresh, so
// that a line drawn again over itself covers the same pixels.
enum class LineStyle { Solid, Dotted, Dashed, DashDot };

struct FontSpec {
  std::string name = "Arial";
  double points = 10.0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A place in virtual units (controls on the surface) or in twips (windows, toolbar).
struct Place {
  double left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

using Handler = std::function<void()>;

// The name a platform gives a control: element 3 of "dateFieldLabel" is "dateFieldLabel_3"; a
// single control (index -1) keeps its plain name.
inline std::string ControlName(const std::string& name, int index) {
  return index < 0 ? name : name + "_" + std::to_string(index);
}
// What a screen reader says for a button's caption: the caption without the "&" that marks its
// access key.
inline std::string SpokenCaption(const std::string& caption) {
  std::string spoken;
  for (char letter : caption) {
    if (letter != '&') spoken += letter;
  }
  return spoken;
}

template <class Signature>
class HandlerSlot;

// A part of the window that holds handlers the program installed. Each of its handlers is a
// HandlerSlot made with the part, which lists it here, so ForgetHandlers takes back every one:
// a handler added later cannot be missed. The window takes them all back at once
// (Window::ForgetHandlers) when the program's logic ends before the window.
class HandlerHolder {
 public:
  HandlerHolder(const HandlerHolder&) = delete;
  HandlerHolder& operator=(const HandlerHolder&) = delete;

  void ForgetHandlers() {
    for (Forgettable* slot : slots_) slot->Forget();
  }

 protected:
  HandlerHolder() = default;
  ~HandlerHolder() = default;

 private:
  template <class Signature>
  friend class HandlerSlot;
  class Forgettable {
   public:
    virtual void Forget() = 0;

   protected:
    ~Forgettable() = default;
  };
  std::vector<Forgettable*> slots_;
};

// One handler of a part of the window, installed by the program (`button.onClick = [..] {..}`),
// cleared with nullptr or by the part's ForgetHandlers. It lives as long as the part, and is
// neither copied nor moved: the part's list points at it.
template <class Result, class... Args>
class HandlerSlot<Result(Args...)> final : HandlerHolder::Forgettable {
 public:
  using Function = std::function<Result(Args...)>;

  explicit HandlerSlot(HandlerHolder& holder) { holder.slots_.push_back(this); }
  HandlerSlot(const HandlerSlot&) = delete;
  HandlerSlot& operator=(const HandlerSlot&) = delete;
  ~HandlerSlot() = default;

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, HandlerSlot>) HandlerSlot& operator=(F&& function) {
    function_ = std::forward<F>(function);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(function_); }
  Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
  // The handler as it is now, to keep or to run through a copy.
  const Function& Installed() const { return function_; }

 private:
  void Forget() override { function_ = nullptr; }
  Function function_;
};

// Runs a handler through a copy of it: while it runs, the handler may replace or clear the one
// it was reached through (a screen change installs others, the end of the run clears them).
template <class Function, class... Args>
void CallHandler(const Function& handler, Args&&... args) {
  const Function copy = handler;
  if (copy) copy(std::forward<Args>(args)...);
}
template <class Signature, class... Args>
void CallHandler(const HandlerSlot<Signature>& slot, Args&&... args) {
  CallHandler(slot.Installed(), std::forward<Args>(args)...);
}

// The main window's drawing surface. The drawing state (current position, colours, line
// width and style, font) persists between calls; callers rely on what the last call left.
class Surface : public HandlerHolder {
 public:
  virtual ~Surface() = default;

  virtual void SetCurrentPosition(double x, double y) = 0;
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetForeColor(Rgb colour) = 0;
  virtual Rgb ForeColor() const = 0;
  virtual void SetBackColor(Rgb colour) = 0;
  virtual Rgb BackColor() const = 0;
  virtual void SetLineWidth(int width) = 0;
  virtual int LineWidth() const = 0;
  virtual void SetLineStyle(LineStyle style) = 0;
  virtual void SetDrawingFont(const FontSpec& font) = 0;
  virtual FontSpec DrawingFont() const = 0;

  // Lines and rectangles leave the current position at their end point (x2, y2).
  virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void DrawLineTo(double x, double y, Rgb colour) = 0;
  virtual void DrawRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void FillRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void PlotPoint(double x, double y, Rgb colour) = 0;
  // Prints in the fore colour with its top-left at the current position, which then moves
  // to the end of the text on the same line.
  virtual void PrintText(const std::string& text) = 0;
  virtual double TextWidth(const std::string& text) const = 0;
  virtual void ClearSurface() = 0;

  // Persistent image on: the picture is kept and no repaint requests are raised.
  // Off: the repaint handler runs when the surface is shown, resized or asked to repaint.
  virtual void SetPersistentImage(bool on) = 0;
  virtual bool PersistentImage() const = 0;
  // Asks for one run of the repaint handler (coalesced; ignored with the persistent image on).
  virtual void RequestRepaint() = 0;

  // What the surface shows in words, for screen readers: a text drawn on it that no control
  // carries (the marked day's readout, the start-date warning). Empty when there is none.
  virtual void SetAccessibleText(const std::string& text) = 0;
  virtual std::string AccessibleText() const = 0;

  HandlerSlot<void()> onRepaint{*this};
  HandlerSlot<void()> onPointerMove{*this};
};

class Control : public HandlerHolder {
 public:
  virtual ~Control() = default;
  virtual void SetShown(bool visible) = 0;
  virtual bool Shown() const = 0;
  virtual void SetAvailable(bool enabled) = 0;
  virtual bool Available() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetPlace(const Place& place) = 0;  // virtual units of the surface
  virtual Place GetPlace() const = 0;
  virtual void SetBackColor(Rgb colour) = 0;
  virtual Rgb BackColor() const = 0;
  virtual void SetForeColor(Rgb colour) = 0;
  virtual void SetCaptionFont(const FontSpec& font) = 0;
  virtual FontSpec CaptionFont() const = 0;
  // Labels: an auto-size label fits its caption (its place keeps only left and top);
  // a bordered one has a single-line frame. Labels centre their text unless auto-size.
  virtual void SetAutoSize(bool autoSize) = 0;
  virtual void SetBorder(bool border) = 0;
  // Keyboard focus. A hidden control asked for it takes it when it is shown.
  virtual void TakeFocus() = 0;
  virtual bool HoldsFocus() const = 0;
  // The name a screen reader gives the control. Buttons are named by their caption
  // without the "&" unless given a name of their own.
  virtual void SetSpokenName(const std::string& name) = 0;
  virtual std::string SpokenName() const = 0;
  // What a screen reader says about the control beside its name; it says a change of it at
  // once while the control holds the focus (the marked day's readout, a warning's text).
  virtual void SetSpokenDescription(const std::string& text) = 0;
  virtual std::string SpokenDescription() const = 0;
  // Held, the control tells a screen reader of no change of its caption or description: a
  // screen reader still reads what it read before. Let go, it tells of each that changed in
  // the meantime, once. For what changes at every step of a walk that nobody follows step by
  // step: a screen reader queues every change it is told of, and one that falls behind drops
  // what it is told later (the end of the walk).
  virtual void HoldSpokenChanges(bool hold) = 0;

  HandlerSlot<void()> onClick{*this};
};

// Key codes delivered to key-down handlers.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
// Modifier states delivered to key-down handlers.
inline constexpr int kShiftNone = 0;
inline constexpr int kShiftOnly = 1;
inline constexpr int kShiftOther = 2;

// A horizontal scroll bar. Every change of its position, also one the program writes and one
// that a new Min or Max forces by clamping, runs onChange at once, inside the write. A thumb
// dragged by the user changes the position as it moves, with ThumbHeld() true; letting it go
// runs onThumbRelease.
class ScrollBar : public Control {
 public:
  virtual void SetMin(int value) = 0;
  virtual int Min() const = 0;
  virtual void SetMax(int value) = 0;
  virtual int Max() const = 0;
  virtual void SetPosition(int value) = 0;  // clamped into Min..Max
  virtual int Position() const = 0;
  virtual void SetSmallChange(int step) = 0;
  virtual int SmallChange() const = 0;
  virtual void SetLargeChange(int step) = 0;
  virtual int LargeChange() const = 0;
  // Whether the user holds the thumb (the mouse button is still down on it).
  virtual bool ThumbHeld() const = 0;
  // How the keys read the bar. By default as a place along a line, as a document scrolls:
  // Right and Down step towards Max, Left and Up towards Min, Page Down a LargeChange towards
  // Max and Page Up towards Min. With the up keys raising it, as a number is raised: Up and
  // Page Up step towards Max, Down and Page Down towards Min. Right, Left, Home (Min), End
  // (Max) and the mouse are the same either way.
  virtual void SetUpKeysRaise(bool raise) = 0;
  virtual bool UpKeysRaise() const = 0;

  HandlerSlot<void()> onChange{*this};
  HandlerSlot<void()> onThumbRelease{*this};
  HandlerSlot<void(int key, int shift)> onKeyDown{*this};
};

// Ticks on the user-interface thread, between the handlers of other events: the window, its
// keys and a screen reader stay live while a timer paces some work. A tick never comes before
// its interval has passed since the timer was enabled (or, repeating, since its last tick);
// enabling a timer that runs starts its count again.
class Timer : public HandlerHolder {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int milliseconds) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  // A one-shot timer ticks once for each enabling and is no longer enabled as its tick runs, so
  // a handler that enables it again waits a whole interval from its own end. By default a timer
  // ticks every interval while it is enabled.
  virtual void SetOneShot(bool oneShot) = 0;
  HandlerSlot<void()> onTick{*this};
};

class MenuItem : public HandlerHolder {
 public:
  virtual ~MenuItem() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetShown(bool visible) = 0;
  virtual bool Shown() const = 0;
  // A checkable item shows (and a screen reader says) whether it is checked. A click does not
  // change it: onClick decides, so that items of which one is chosen stay one.
  virtual void SetCheckable(bool checkable) = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;
  HandlerSlot<void()> onClick{*this};
};

// A picture button of the toolbar.
class ToolButton : public HandlerHolder {
 public:
  virtual ~ToolButton() = default;
  virtual Place GetPlaceTwips() const = 0;  // within the toolbar
  // The name a screen reader gives the button, which shows only a picture.
  virtual void SetSpokenName(const std::string& name) = 0;
  virtual std::string SpokenName() const = 0;
  HandlerSlot<void()> onClick{*this};
  HandlerSlot<void()> onPointerMove{*this};
};

// The toolbar panel along the top of the window, above the surface. In virtual units of
// the surface it lies just above it: Top() is minus its height, so Top() + HeightUnits() is the
// surface's top edge.
class Toolbar : public HandlerHolder {
 public:
  virtual ~Toolbar() = default;
  virtual void SetShown(bool visible) = 0;
  virtual bool Shown() const = 0;
  virtual void SetHeightTwips(double height) = 0;  // keeps its physical size whatever the window
  virtual double Top() const = 0;
  virtual double HeightUnits() const = 0;
  HandlerSlot<void()> onPointerMove{*this};
};

// TakeOverQuit: Take Over answers Ok, Quit (or closing the box) Cancel. A RetryCancel text ends
// in a paragraph of its own (after a blank line) that asks what to do: it is said only where a
// box asks it, not where the program is ending and none is shown.
enum class MessageButtons { Ok, OkCancel, RetryCancel, TakeOverQuit };
enum class MessageIcon { Exclamation, Critical, Information };
// Ended: no answer came, because the program is ending by a signal (the box was not shown, or
// was closed for it); wherever an answer is needed it counts as Cancel.
enum class MessageResult { Ok, Cancel, Retry, Ended };

// How a print document that did not fail ended: written, or dropped because the user chose not
// to write it (no file name given). A failure is the outcome's error, a message that says what
// went wrong.
enum class PrintEnd { Written, Cancelled };
using PrintOutcome = Result<PrintEnd>;

// The font a printout is in: the program's, and the printer's until it is told another.
inline FontSpec PrinterFont() {
  return FontSpec{"Courier New", 12.0, false, false};
}

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetFont(const FontSpec& font) = 0;
  // Prints text from a 1-based character column; endLine false leaves the line open.
  virtual void PrintLine(const std::string& text, int column, bool endLine = true) = 0;
  virtual void NewPage() = 0;
  // Ends the document and forgets its lines, whatever the outcome.
  virtual PrintOutcome EndDocument() = 0;
};

// A label of a group fitted together (Window::FitCaptionsTogether), with the texts besides its
// caption that the group's size must leave it room for: the longest it may be given.
struct GroupedLabel {
  Control* label = nullptr;
  std::vector<std::string> roomFor;
};

// The main window and what it holds.
class Window : public HandlerHolder {
 public:
  virtual ~Window() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void ScreenSizeTwips(double& width, double& height) const = 0;
  virtual void SetPlacementTwips(const Place& place) = 0;  // outer frame
  virtual Place PlacementTwips() const = 0;
  virtual void SetBaseFont(const FontSpec& font) = 0;  // also the surface's drawing font
  virtual void SetBusyPointer(bool busy) = 0;
  // The window's icon, from a picture file; a file that cannot be read leaves the default.
  virtual void SetIcon(const std::string& picturePath) = 0;
  virtual Surface& GetSurface() = 0;
  virtual Toolbar& GetToolbar() = 0;
  // The window itself takes the keyboard focus from whatever control holds it: keys then reach
  // only its menus and shortcuts, never a control of a screen that was left.
  virtual void TakeKeyboardFocus() = 0;
  // A screen reader says the text at once, wherever the keyboard focus is: for what changes
  // away from the focused control (the marker moved by the mouse, a search that ended).
  virtual void Announce(const std::string& text) = 0;
  // The labels show their captions in one size: the largest, down from their font's, at which
  // every one of them keeps its caption and each text it is to have room for inside its box.
  // Labels of one row, or of one role in several rows, are fitted together so that none stands
  // out in a size of its own; the texts to have room for keep that size as the captions change.
  // A label in no group is fitted alone. Nothing is measured until one of them has a caption.
  virtual void FitCaptionsTogether(const std::vector<GroupedLabel>& labels) = 0;

  // Controls and menus are created once, hidden, and named as the program names them.
  // index is the element of a control array, -1 for a single control. The window remembers
  // each part it made, so that ForgetHandlers reaches them all.
  ToolButton& CreateToolButton(int index, const Place& placeTwips, const std::string& picture) {
    return Remember(MakeToolButton(index, placeTwips, picture));
  }
  Control& CreateLabel(const std::string& name, int index) {
    return Remember(MakeLabel(name, index));
  }
  Control& CreateButton(const std::string& name, int index) {
    return Remember(MakeButton(name, index));
  }
  Control& CreateTextBox(const std::string& name) { return Remember(MakeTextBox(name)); }
  ScrollBar& CreateScrollBar(const std::string& name) { return Remember(MakeScrollBar(name)); }
  Timer& CreateTimer(const std::string& name) { return Remember(MakeTimer(name)); }
  // A top-level menu (parent empty) or an item of one; caption "-" makes a separator.
  // shortcut is a key name such as "F1", empty for none.
  MenuItem& CreateMenuItem(const std::string& name, int index, const std::string& parent,
                           const std::string& caption, const std::string& shortcut) {
    return Remember(MakeMenuItem(name, index, parent, caption, shortcut));
  }
  // A menu within a top-level menu (parent): its items are created with it as their parent.
  MenuItem& CreateSubmenu(const std::string& name, const std::string& parent,
                          const std::string& caption) {
    return Remember(MakeSubmenu(name, parent, caption));
  }

  // Run when the user closes the window; the program ends inside it.
  HandlerSlot<void()> onClose{*this};

  // Takes back every handler installed on the window, its surface and toolbar and every part
  // created through it, so that no later event reaches the program's logic.
  void ForgetHandlers() {
    HandlerHolder::ForgetHandlers();
    GetSurface().ForgetHandlers();
    GetToolbar().ForgetHandlers();
    for (HandlerHolder* part : parts_) part->ForgetHandlers();
  }

  // Expires when the window, and with it every control, menu and timer it made, is gone. The
  // program's logic may outlive the platform (a test may end the platform first); it then
  // leaves the window's controls alone.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

 protected:
  // What the platform makes for the Create functions above; it owns what it makes.
  virtual ToolButton& MakeToolButton(int index, const Place& placeTwips,
                                     const std::string& picture) = 0;
  virtual Control& MakeLabel(const std::string& name, int index) = 0;
  virtual Control& MakeButton(const std::string& name, int index) = 0;
  virtual Control& MakeTextBox(const std::string& name) = 0;
  virtual ScrollBar& MakeScrollBar(const std::string& name) = 0;
  virtual Timer& MakeTimer(const std::string& name) = 0;
  virtual MenuItem& MakeMenuItem(const std::string& name, int index, const std::string& parent,
                                 const std::string& caption, const std::string& shortcut) = 0;
  virtual MenuItem& MakeSubmenu(const std::string& name, const std::string& parent,
                                const std::string& caption) = 0;

 private:
  template <class Part>
  Part& Remember(Part& part) {
    parts_.push_back(&part);
    return part;
  }

  std::vector<HandlerHolder*> parts_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

// A fixed-size window of its own beside the main window (the About window). It is not
// scaled to the virtual space: its place and the places of its parts are in twips, the
// parts' within its client area. Escape and the window's close box hide it, as its own OK.
class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  // The outer frame on the screen; a window the user moved reports its new place.
  virtual void SetPlacementTwips(const Place& place) = 0;
  virtual Place PlacementTwips() const = 0;
  // Background and text colour of the window.
  virtual void SetColors(Rgb back, Rgb fore) = 0;
  // A picture file shown at its natural size, and what a screen reader calls it.
  virtual void AddPicture(const std::string& name, const Place& placeTwips, const std::string& path,
                          const std::string& accessibleName) = 0;
  // A 3-D panel holding a paragraph of text.
  virtual void AddPanel(const std::string& name, const Place& placeTwips, const std::string& text,
                        const FontSpec& font) = 0;
  // A push button; caption with "&" access key.
  virtual void AddButton(const std::string& name, const Place& placeTwips,
                         const std::string& caption, const FontSpec& font, Handler onClick) = 0;
  // Shows the window modally: the main window takes no input until it is hidden. Returns
  // once it is hidden (at once on a platform without an event loop of its own).
  virtual void ShowModal() = 0;
  virtual void Dismiss() = 0;
  virtual bool Shown() const = 0;
};

// What a path names, following symbolic links. Other is a device, a FIFO, a socket or a
// symbolic link that leads nowhere: nothing the program may read or write as a file. Foreign is a
// symbolic link in a shared folder (sticky and writable by everyone) made by someone who is
// neither the user nor the folder's owner: it is never followed, as the kernel would not follow
// it either.
enum class FileKind { Missing, Regular, Folder, Other, Foreign };

enum class LockResult {
  Taken,          // held by this run until it ends
  HeldElsewhere,  // another running program holds it (or may be just starting with it)
  // Made by a copy on another machine (or under this host name on another machine): whether
  // that copy still runs cannot be known here.
  HeldOnAnotherMachine,
  InTheWay,  // something that is no usable lock is at its place and cannot be taken over
  Failed,    // could not be written (a full disk, a folder that cannot be written)
};

// What the last Lock call found: the lock's file, and about a lock that is not this run's or
// could not be made.
struct LockDetails {
  std::string lockPath;
  std::string host;       // HeldOnAnotherMachine: the host it names
  std::string owner;      // HeldElsewhere: its owner when that is another user; else empty
  double ageSeconds = 0;  // HeldElsewhere, HeldOnAnotherMachine: since it was written
  std::string problem;    // Failed: why (no full stop at its end)
};

// Files. Paths are plain folder + name texts of bytes, as the system gives them. A part of the
// desktop services of its own, so that the command-line chart can read the settings without a
// window.
class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // With a trailing separator. Found from the path's bytes, whatever they are.
  virtual std::string ApplicationFolder() = 0;
  // The program lies in a bin folder with its data files in ../share/vellanor beside it: an
  // installed copy, whose folders belong to the system even when this user (root) may write
  // there.
  virtual bool InstalledLayout() = 0;
  // The user's, with a trailing separator: $XDG_CONFIG_HOME/vellanor/ when that is an absolute
  // path, else ~/.config/vellanor/.
  virtual std::string ConfigFolder() = 0;
  // Files can be made in the folder; asks without creating anything.
  virtual bool FolderWritable(const std::string& folder) = 0;
  // Whether files can be saved and locked under this path: a name that is not valid UTF-8
  // cannot be handed to the toolkit's file classes without changing it.
  virtual bool NameUsable(const std::string& path) = 0;
  // A regular file (also through a symbolic link) is at path.
  virtual bool FileExists(const std::string& path) = 0;
  virtual FileKind KindOf(const std::string& path) = 0;
  // Where the symbolic links at path lead in the end; path itself when it is no link.
  virtual std::string FinalPath(const std::string& path) = 0;
  // The bytes of a regular file; an error for anything else, without waiting on a FIFO or device.
  virtual Result<std::string> ReadFile(const std::string& path) = 0;
  // The same, but at most the first bytes of it: a huge file is never read whole.
  virtual Result<std::string> ReadFileStart(const std::string& path, std::size_t bytes) = 0;
  // Replaces the file as a whole or not at all, creating its folder when needed: a failed write,
  // flush or sync leaves the old file as it was. Writes only a regular file or a new one; a
  // symbolic link stays and its target is replaced, keeping its owner and group where the
  // process may. A failure says what went wrong (no full stop at its end).
  virtual Result<void> WriteFileAtomically(const std::string& path, const std::string& text) = 0;
  // The same for a text too long to hold whole: pieces hands it over a piece at a time to the
  // sink it is given (which gives false once a piece could not be written) and gives false when
  // it stopped early; the file is replaced only when all of it was written. For a file the user
  // named (a calendar): a FIFO, a device or a socket there is refused without being opened, and
  // so is a file of several names (hard links), which a new file would part from the others.
  using PieceSink = std::function<bool(std::string_view)>;
  using Pieces = std::function<bool(const PieceSink&)>;
  virtual Result<void> WriteFileInPieces(const std::string& path, const Pieces& pieces) = 0;
  // Copies the regular file at from, whole, to a new file named to, which must not exist: the
  // copy is a file of its own, written and synced in full before it gets its name, and an
  // existing file is never replaced. A failure says what went wrong.
  virtual Result<void> KeepCopy(const std::string& from, const std::string& to) = 0;
  // Gives the regular file at from the new name to in the same folder, in one rename: nothing is
  // read or copied, and an existing file at to is never replaced. A failure says what went wrong.
  virtual Result<void> MoveAside(const std::string& from, const std::string& to) = 0;
  // Removes the temporary files that saves of the regular file at path left beside it when they
  // were killed before their end (named as the save names them, older than this run, this
  // user's and holding nothing but what a save writes); no other file is touched.
  virtual void RemoveLeftoverTemporaries(const std::string& path) = 0;
  // Whether a save of the file at path can succeed as things stand; the error says why not: its
  // folder (or the nearest one that exists, in which the rest would be made) is no folder or
  // cannot be written, or its file system has no free space.
  virtual Result<void> SaveProblem(const std::string& path) = 0;
  // Takes the lock that lets one program at a time use the file at path; kept until the run
  // ends, however it ends. A lock left by a program that no longer runs is taken over, and so is
  // one that cannot be read or is empty once it is a few seconds old.
  virtual LockResult Lock(const std::string& path) = 0;
  virtual LockDetails LastLock() = 0;
  // Removes the lock of the file at path that Lock found held on another machine, if it is
  // still that one: the user has said that its copy no longer runs. Lock then takes it.
  virtual void RemoveAnotherMachinesLock(const std::string& path) = 0;
};

// Small choices of the user (the chart's colours) in a file of their own, apart from the
// settings file: a key = value text the toolkit reads and writes (INI on Qt).
class Preferences {
 public:
  virtual ~Preferences() = default;
  // The value of key in the file at path; nothing when the file or the key is missing or the
  // file cannot be read.
  virtual std::optional<std::string> ReadPreference(const std::string& path,
                                                    const std::string& key) = 0;
  // Sets key to value in the file at path, keeping its other keys; gives an empty text or what
  // went wrong (no full stop at its end).
  virtual std::string WritePreference(const std::string& path, const std::string& key,
                                      const std::string& value) = 0;
};

// The process-wide services.
class Forms {
 public:
  virtual ~Forms() = default;
  virtual Window& MainWindow() = 0;
  // The files of the program, the same services the command-line chart uses without a window.
  virtual FileAccess& Files() = 0;
  virtual Preferences& GetPreferences() = 0;
  // The user's language, for every text the program shows or says.
  virtual const Translator& Texts() = 0;
  virtual MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                                    MessageIcon icon, const std::string& title) = 0;
  // One line on standard error (a terminal, the session's log) and no box: what the user may want
  // to know but need not answer.
  virtual void Note(const std::string& text) = 0;
  virtual CalendarDate Today() = 0;
  // Ends the event loop; the process exits when the current handler returns.
  virtual void Quit() = 0;

  virtual Printer& GetPrinter() = 0;
  virtual bool ShowHelp(const std::string& path) = 0;
  virtual bool OpenUrl(const std::string& url) = 0;

  // A new, hidden dialog window, kept by the platform for the whole run.
  virtual Dialog& CreateDialog(const std::string& name) = 0;
};

}  // namespace vel
