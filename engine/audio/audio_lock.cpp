#include "engine/audio/audio_lock.h"

namespace ZAN {

ZC_MUTEX zcAUDIO_LOCK;

}  // namespace ZAN
