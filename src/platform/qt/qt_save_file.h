// SPDX-License-Identifier: GPL-3.0-or-later
// A file the program writes for the user (a picture, a calendar, a printout's PDF) comes out
// whole or not at all: it is written into a temporary file beside the target and renamed over
// it only when every byte went out, so a full disk, the file size limit (ulimit -f) or a crash
// never leaves half a file, and an existing file stays as it was until then. A failure is said
// in the program's own words, naming its cause.
//
// The file is unbuffered: QSaveFile sees a write that fails inside its write buffer's last flush
// too late and would rename the short file into place. SIGXFSZ must be ignored by the process,
// so that a write past the file size limit fails with EFBIG instead of killing it.
#pragma once

#include <QSaveFile>
#include <QString>
#include <string>

#include "base/result.h"

namespace vel {

// The cause of a failed write or rename, in words for the user ("the disk is full").
std::string FileErrorText(int error);

// A file that is there under more than one name (hard links). Written anew and renamed into
// place, it would be this name's alone, and the other names would keep the old text: a file the
// user named as an output (a picture, a calendar, a printout) is then left as it is, with a
// message (Refuse); it is never written in place, which a failure or a crash could leave half
// written. The settings file is the program's own, and its save goes through (Part): a second
// name of it (a backup made with ln) keeps the old settings.
enum class OtherNames { Refuse, Part };

// Whether the file at path (links followed) is missing or can be replaced as a whole; the error
// says why not, in words for the user. Nothing is opened: a FIFO is never opened for writing,
// which would wait for a reader.
Result<void> ReplaceProblem(const std::string& path, OtherNames otherNames);

class QtSaveFile : public QSaveFile {
 public:
  explicit QtSaveFile(const QString& path, OtherNames otherNames = OtherNames::Refuse);
  ~QtSaveFile() override;
  QtSaveFile(const QtSaveFile&) = delete;
  QtSaveFile& operator=(const QtSaveFile&) = delete;

  // Opens the temporary file; a failure says what went wrong. A special file (a FIFO, a
  // device, a socket) in the target's place is refused and left as it is, and so is a file
  // of several names unless they may part (ReplaceProblem).
  Result<void> Open();
  // Renames the written file over the target when every write went out; otherwise removes it
  // and leaves the target as it was. A failure says what went wrong.
  Result<void> Commit();
  // Removes the temporary file; the target stays as it was.
  void Discard();
  // Whether a write has failed so far (what a writer's own vaguer error text then stands for).
  bool WriteFailed() const { return writeErrno_ != 0 || failedWithoutCause_; }

 protected:
  qint64 writeData(const char* data, qint64 length) override;

 private:
  std::string Cause() const;

  OtherNames otherNames_;
  int writeErrno_ = 0;
  bool failedWithoutCause_ = false;
};

}  // namespace vel
