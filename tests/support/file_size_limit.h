// SPDX-License-Identifier: GPL-3.0-or-later
// A file size limit (RLIMIT_FSIZE) on the test's own process while the object lives, for the
// window's saves that a child process cannot reach: a write past it fails with EFBIG, as on a
// full disk. SIGXFSZ is ignored meanwhile, as the program ignores it, and both are put back.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace vel::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &handler_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    sigaction(SIGXFSZ, &handler_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  struct sigaction handler_ {};
};

}  // namespace vel::testing
