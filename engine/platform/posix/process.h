#pragma once

#include <sys/types.h>

#include <vector>

namespace ZAN {

// The platform code: 0 here. The engine's codes are 0 "win", 1 "osx",
// 2 "ios", 3 "and"; on platform 1 the host drives the frame loop.
int fGetPlatform();

// False here: the engine runs its own frame loop.
bool fIsHostDrivenLoop();

// The process exit status for a main function's result. Exit statuses carry
// 8 bits, so the engine's normal end (100500) becomes 0 and its forced exit
// (-100500) 1; other values from 0 to 255 stay, and any other value, which
// the status cannot carry, becomes 1.
int fProcessExitCode(int result);

// The processes that any thread of this one has forked without an exec and
// that still run: a message box runs in one.
std::vector<pid_t> fForkedChildren();

}  // namespace ZAN
