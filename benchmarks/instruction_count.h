// SPDX-License-Identifier: GPL-3.0-or-later
// Marks what callgrind counts (valgrind --tool=callgrind): instruction counts repeat from run
// to run, where times on a shared machine swing by tens of per cent. Outside valgrind each mark
// is a few instructions that do nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELLANOR_CALLGRIND 1
#endif

namespace vel::bench {

// Collection flips between counting and not; a process starts counting unless callgrind is
// started with --collect-atstart=no. Each call to one is paired with a call to the other.
inline void StartCountingInstructions() {
#ifdef VELLANOR_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}
inline void StopCountingInstructions() {
#ifdef VELLANOR_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Writes what was counted since the last such call as a dump of its own, named what.
inline void WriteInstructionCount(const char* what) {
#ifdef VELLANOR_CALLGRIND
  CALLGRIND_DUMP_STATS_AT(what);
#else
  static_cast<void>(what);
#endif
}

}  // namespace vel::bench
