// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a program that a test starts, it stops the program at each rename
// of a file, so that the test knows for certain where the program is when it kills it: QSaveFile
// commits a save by renaming its finished temporary file over the target.
//
//   VELLANOR_RENAME_STOP=before   stop just before the rename is done
//   VELLANOR_RENAME_STOP=after    stop just after a rename that succeeded
//
// Before stopping (SIGSTOP, which nothing in the program can block or defer) it says on standard
// output, in one write, "rename-stop WHEN<tab>FROM<tab>TO" and a line end, WHEN being "before" or
// "after". Without the variable the renames run untouched. All three rename calls of the C
// library are caught, whichever one Qt uses.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The program's next rename, as the C library provides it.
template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool Wanted(const char* when) {
  const char* stop = std::getenv("VELLANOR_RENAME_STOP");
  return stop != nullptr && std::strcmp(stop, when) == 0;
}

void SayAndStop(const char* when, const char* from, const char* to) {
  const std::string line = std::string("rename-stop ") + when + "\t" + from + "\t" + to + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t written = write(STDOUT_FILENO, line.data() + done, line.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  raise(SIGSTOP);
}

// Stops before and after rename, which runs the real call; errno stays as the rename left it.
template <typename Rename>
int Around(const char* from, const char* to, Rename rename) {
  if (Wanted("before")) SayAndStop("before", from, to);
  const int result = rename();
  const int error = errno;
  if (result == 0 && Wanted("after")) SayAndStop("after", from, to);
  errno = error;
  return result;
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
  using Function = int (*)(const char*, const char*);
  static const Function next = Next<Function>("rename");
  return Around(from, to, [&] { return next(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  using Function = int (*)(int, const char*, int, const char*);
  static const Function next = Next<Function>("renameat");
  return Around(from, to, [&] { return next(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned int flags) noexcept {
  using Function = int (*)(int, const char*, int, const char*, unsigned int);
  static const Function next = Next<Function>("renameat2");
  return Around(from, to, [&] { return next(fromFolder, from, toFolder, to, flags); });
}

}  // extern "C"
