#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>

#include "engine/audio/ogg_source.h"
#include "engine/math/vector.h"

namespace ZAN {

// OpenAL sources in existence; never more than zcMAX_SOUND_SOURCES.
// Changed only under the audio lock.
extern int32_t zcSOUND_SOURCE_COUNT;
inline constexpr int32_t zcMAX_SOUND_SOURCES = 16;

// Bytes of PCM a streamed sound decodes per buffer.
inline constexpr int32_t zcSTREAM_CHUNK_SIZE = 48000;

// The longest whole sound accepted, in bytes of decoded PCM.
inline constexpr int64_t zcMAX_WHOLE_PCM_BYTES = int64_t{1} << 30;

// Generates one OpenAL source when fewer than zcMAX_SOUND_SOURCES exist;
// 0 otherwise or when OpenAL refuses. Call under the audio lock.
ALuint fAllocSoundSource();

// One Ogg Vorbis sound held in memory, played on at most one OpenAL source:
// either decoded whole at load into one buffer, or decoded in chunks into two
// buffers that the sound thread refills in turn while it plays.
//
// Every operation that touches OpenAL or the play state takes the audio lock;
// a sound loaded while no audio context was current stays silent.
class ZC_SOUND {
 public:
  ZC_SOUND() = default;
  ZC_SOUND(const ZC_SOUND&) = delete;
  ZC_SOUND& operator=(const ZC_SOUND&) = delete;
  ~ZC_SOUND();

  // Opens the stream over the caller's bytes (kept valid by the caller until
  // the sound is destroyed). A whole sound is decoded here, before the lock is
  // taken. RC_OK, or RC_LOAD_FAILED for data the decoder refuses, more than
  // two channels, or a whole sound too long to hold. bufferCount is accepted
  // for its callers and changes nothing.
  int fLoad(const void* data, int size, int bufferCount, bool whole);

  // Starts playing from the decoder's current place at the sound's gain.
  // 1 when a play was already under way, else 0 (also when no source was
  // free: the sound then stays stopped and a later play tries again).
  int fPlay();
  // Stops, rewinds and gives the source back.
  void fStop();
  void fRestart();
  // 0 or less plays at once; otherwise the sound thread starts it once the
  // frame times of its passes add up to the delay.
  void fPlayDelayed(float seconds);
  // Moves a playing sound to a sample of its stream and plays on from there.
  void fSeek(int sample);

  // Holds a source that OpenAL reports playing.
  bool fIsPlaying();
  // A play is under way (a delayed start that has not fired is not).
  bool fIsUnderWay();
  bool fHoldsSource();
  double fGetDuration() const { return duration; }

  // The gain of every later play, and of the current one; below 0 gives 0.
  void fSetGain(float gain);
  float fGetGain();
  // While set, a sound that reaches its end starts again.
  void fSetLoop(bool loop);
  void fSetPosition(float x, float y, float z) { position = ZS_VECTOR3(x, y, z); }

  // One step of the sound thread: delayed start, end of a whole play,
  // refilling and draining a stream. A stream that may not decode in this
  // step leaves its refill to a later one. True when it decoded.
  bool fUpdate(bool mayDecode = true);
  // Frees everything the sound holds; safe to call twice.
  void fDestroy();

  bool fIsWhole() const { return whole; }
  ALenum fGetFormat() const { return format; }
  int32_t fGetRate() const { return rate; }
  // Bytes of a stream's PCM chunk, or of the whole decoded sound.
  int32_t fGetChunkSize() const { return chunkSize; }

 private:
  // Decodes into the buffer from its start until it is full or the stream
  // ends; holes are skipped and any other decoder error counts as the end.
  // Returns the bytes decoded.
  int32_t fReadPcm(char* into, int32_t capacity);
  // Decodes the whole sound into its OpenAL buffer (when there is a device)
  // and lets the decoder go: a whole sound plays from its buffer alone.
  int fLoadWhole();
  void fCloseDecoder();
  // Decodes the next chunk into a stream buffer and queues it; a looping
  // sound at its end starts over. False when nothing was left to queue.
  bool fQueueNextChunk(ALuint buffer);
  // Fills and queues both stream buffers on the stopped source.
  void fPrefillStream();
  bool fUpdateStream(bool mayDecode);
  void fResumeIfStarved();
  ALint fGetSourceState();
  // True (and the sound stopped) when OpenAL reported an error.
  bool fCheckError();
  void fGenBuffers();
  void fDeleteBuffers();
  void fDeleteSource();

  int32_t chunkSize = 0;
  OggVorbis_File* file = nullptr;  // a stream's decoder; none for a whole sound once decoded
  // A stream's chunk, left uninitialised: the decoder writes it before
  // anything reads it.
  std::unique_ptr<char[]> pcm;
  float playTime = 0;
  ZS_OGG_SOURCE source;
  ALenum format = 0;
  ALuint alSource = 0;
  ALuint buffers[2] = {0, 0};
  bool buffersMade = false;
  int32_t rate = 0;
  int32_t channels = 0;
  double duration = 0;
  ZS_VECTOR3 position;
  bool whole = false;
  bool playing = false;
  // A stream whose last chunk is queued: it stops once OpenAL has played it.
  bool draining = false;
  bool endOfStream = false;
  bool loop = false;
  float gain = 1;
  float startDelay = 0;
  ALCcontext* context = nullptr;
};

}  // namespace ZAN
