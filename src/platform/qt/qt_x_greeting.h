// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an X server takes the program as a client, asked before the toolkit starts with the X
// protocol's own greeting: a server's socket can take the connection (the kernel does that for
// it) and the server still turn the program away, or never answer at all when it is stopped.
#pragma once

#include <string>

namespace vel {

// How long start-up waits for an X server to answer a new client. A live server answers within
// milliseconds, and a desktop's that is swapping or busy with another client's large request
// within a few seconds; one silent for 15 seconds is stopped or hung, and the toolkit would wait
// for it for ever without a word.
inline constexpr int kXServerAnswerSeconds = 15;

// Why the X server that display names does not take the program: empty when it does. What the
// server says when it turns the program away (libxcb writes it to standard error) is part of the
// answer instead.
std::string XGreetingProblem(const std::string& display);

}  // namespace vel
