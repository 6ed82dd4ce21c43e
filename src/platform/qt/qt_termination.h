// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program from outside (logging out, kill, Ctrl+C in a terminal) closes the main
// window the ordinary way, so the settings are saved as on View > Exit.
#pragma once

#include <string>

class QWidget;

namespace vel {

// Turns SIGTERM, SIGINT and SIGHUP into a close of window, delivered on the event loop. A
// message box or dialog that is open then is closed as by Escape first, so a box never keeps the
// program from ending; a window not shown yet is closed once it is. From then on no box is shown
// (nobody may be there to answer it): what it would say goes to standard error only. Signals
// within two seconds of the first (a closed terminal, a session that stops) are that same
// request; a signal after that ends the program at once, but never in the middle of a save, and
// takes the settings lock with it. When the signals cannot be caught, standard error says so.
// Called before start-up reads the settings, so that whatever start-up leaves behind (the
// settings lock) shows that the program can already be ended cleanly.
void CloseOnTerminationSignals(QWidget& window);

// Whether the program is ending with nobody there to answer a box: a termination signal has
// arrived, or the display has gone (EndWithoutBoxes). What shows boxes is given one of these.
class ProgramEnding {
 public:
  virtual bool Requested() const = 0;

 protected:
  ~ProgramEnding() = default;
};

// The process's own, which CloseOnTerminationSignals and EndWithoutBoxes set.
const ProgramEnding& ProcessEnding();

// While one lives, a second termination signal waits for it: a save or a kept copy is finished
// or given up whole, and leaves no temporary file behind. Any thread may receive the signal, so
// this is a flag the signal handler reads, not a signal mask.
class TerminationDeferred {
 public:
  TerminationDeferred();
  ~TerminationDeferred();
  TerminationDeferred(const TerminationDeferred&) = delete;
  TerminationDeferred& operator=(const TerminationDeferred&) = delete;
};

// The program is ending without its display (the display server has gone): as after a
// termination signal, no box may wait for an answer.
void EndWithoutBoxes();

// Removes the lock file that a forced end would remove, now, if it is still this run's.
void RemoveLockNow();

// The lock file that a forced end removes, if the file there is still the one open as
// descriptor; empty: none.
void RemoveAtForcedEnd(const std::string& lockPath, int descriptor = -1);

}  // namespace vel
