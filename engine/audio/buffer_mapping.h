#pragma once

#include <AL/al.h>

#include <cstdint>

namespace ZAN {

// Gives an OpenAL buffer storage of that many bytes and maps it for writing,
// so that a whole sound is decoded straight into the library's own memory
// instead of into ours and then copied. Null where the library cannot map
// buffers (the caller then hands its bytes over with alBufferData). Needs a
// current context.
char* fMapBufferStorage(ALuint buffer, ALenum format, int32_t bytes, int32_t rate);
// Ends the writing; the buffer is then ready to play.
void fUnmapBuffer(ALuint buffer);

}  // namespace ZAN
