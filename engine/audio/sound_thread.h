#pragma once

namespace ZAN {

// Milliseconds the sound thread sleeps between two passes.
inline constexpr int zcSOUND_THREAD_PERIOD_MS = 10;

// Body of the sound thread (started with fCreateThread): one pass of
// zcSOUND_MANAGER, read anew each time, then a sleep, until the thread is
// asked to stop. The audio lock is held only inside a pass, so a stopped
// thread never leaves it taken. Returns RC_FINISHED.
int fSoundThreadLoop(void*);

}  // namespace ZAN
