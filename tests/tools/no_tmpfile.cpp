// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a program that a test starts, it makes every open with O_TMPFILE
// fail with EOPNOTSUPP, as on a file system without unnamed temporary files (vfat, older NFS
// and FUSE), so that the test sees the program's way around that. It says on standard output,
// in one write per refusal, "no-tmpfile refused FOLDER" and a line end. Every other open runs
// untouched. The open calls of the C library are all caught, whichever one the program uses.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool Unnamed(int flags) {
  return (flags & O_TMPFILE) == O_TMPFILE;
}

int Refuse(const char* folder) {
  const std::string line = std::string("no-tmpfile refused ") + folder + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t written = write(STDOUT_FILENO, line.data() + done, line.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  errno = EOPNOTSUPP;
  return -1;
}

// The mode argument is there only when the flags ask for one.
mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || Unnamed(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  using Function = int (*)(const char*, int, ...);
  static const Function next = Next<Function>("open");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (Unnamed(flags)) return Refuse(path);
  return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  using Function = int (*)(const char*, int, ...);
  static const Function next = Next<Function>("open64");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (Unnamed(flags)) return Refuse(path);
  return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  using Function = int (*)(int, const char*, int, ...);
  static const Function next = Next<Function>("openat");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (Unnamed(flags)) return Refuse(path);
  return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  using Function = int (*)(int, const char*, int, ...);
  static const Function next = Next<Function>("openat64");
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (Unnamed(flags)) return Refuse(path);
  return next(folder, path, flags, mode);
}

}  // extern "C"
