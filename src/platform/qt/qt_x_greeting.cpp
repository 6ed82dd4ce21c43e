// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_x_greeting.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace vel {
namespace {

// Standard error goes into a pipe for as long as the object lives, and back when it goes. Start-up
// runs no other thread meanwhile, so nothing else of the program's is caught in it.
class CaughtStandardError {
 public:
  CaughtStandardError() {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || ::dup2(pipe_[1], STDERR_FILENO) < 0) Restore();
  }
  ~CaughtStandardError() {
    Restore();
    for (int& end : pipe_) {
      if (end >= 0) ::close(end);
    }
  }
  CaughtStandardError(const CaughtStandardError&) = delete;
  CaughtStandardError& operator=(const CaughtStandardError&) = delete;

  // Standard error back where it was, and what was written to it meanwhile, on one line.
  std::string Restore() {
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
    }
    std::string text;
    std::array<char, 512> buffer{};
    for (ssize_t got = 0; pipe_[0] >= 0 && text.size() < 4096 &&
                          (got = ::read(pipe_[0], buffer.data(), buffer.size())) > 0;) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    for (char& c : text) c = c == '\n' || c == '\r' ? ' ' : c;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

 private:
  std::array<int, 2> pipe_{-1, -1};
  int saved_ = -1;
};

}  // namespace

std::string XGreetingProblem(const std::string& display) {
  CaughtStandardError said;
  // The greeting runs on a thread of its own, left behind when the server does not answer in
  // time: it holds nothing of ours but its own copies, and it ends with the program.
  auto answer = std::make_shared<std::promise<int>>();
  std::future<int> answered = answer->get_future();
  std::thread([display, answer] {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    answer->set_value(error);
  }).detach();
  if (answered.wait_for(std::chrono::seconds(kXServerAnswerSeconds)) ==
      std::future_status::timeout) {
    return "the X server did not answer in " + std::to_string(kXServerAnswerSeconds) + " seconds";
  }
  const int error = answered.get();
  const std::string reason = said.Restore();
  switch (error) {
    case 0:
      return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
      return "it names no display number";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return "the X server has no such screen";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return std::strerror(ENOMEM);
    default:
      // Among them the server's own refusal, with its reason: no cookie, or a wrong one.
      return "the X server turned the connection away" +
             (reason.empty() ? std::string() : " (" + reason + ")");
  }
}

}  // namespace vel
