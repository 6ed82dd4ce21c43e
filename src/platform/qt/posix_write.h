// SPDX-License-Identifier: GPL-3.0-or-later
// Writing all of a text to a file descriptor, however the system splits it up.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace vel {

// Gives false on the first failed write (errno says why); a write cut short is continued, and
// one interrupted by a signal is tried again.
inline bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace vel
