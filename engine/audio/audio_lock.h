#pragma once

#include "engine/platform/posix/lock.h"

namespace ZAN {

// The one audio lock. Every OpenAL call and every change of a sound that the
// sound thread can see is made while holding it; the sound thread holds it
// for each whole pass over the sounds. Re-entrant, so locked operations may
// call each other.
extern ZC_MUTEX zcAUDIO_LOCK;

}  // namespace ZAN
