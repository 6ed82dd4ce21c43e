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

namespace vel {

// The cause of a failed write or rename, in words for the user ("the disk is full").
std::string FileErrorText(int error);

class QtSaveFile : public QSaveFile {
 public:
  explicit QtSaveFile(const QString& path);
  ~QtSaveFile() override;
  QtSaveFile(const QtSaveFile&) = delete;
  QtSaveFile& operator=(const QtSaveFile&) = delete;

  // Opens the temporary file; gives an empty text or what went wrong.
  std::string Open();
  // Renames the written file over the target when every write went out; otherwise removes it
  // and leaves the target as it was. Gives an empty text or what went wrong.
  std::string Commit();
  // Removes the temporary file; the target stays as it was.
  void Discard();
  // Whether a write has failed so far (what a writer's own vaguer error text then stands for).
  bool WriteFailed() const { return writeErrno_ != 0 || failedWithoutCause_; }

 protected:
  qint64 writeData(const char* data, qint64 length) override;

 private:
  std::string Cause() const;

  int writeErrno_ = 0;
  bool failedWithoutCause_ = false;
};

}  // namespace vel
