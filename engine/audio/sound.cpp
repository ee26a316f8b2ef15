#include "engine/audio/sound.h"

#include <algorithm>
#include <cstring>

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/audio_lock.h"
#include "engine/audio/buffer_mapping.h"
#include "engine/platform/posix/memory.h"
#include "engine/platform/timer.h"

namespace ZAN {

int32_t zcSOUND_SOURCE_COUNT = 0;

namespace {

// 16-bit signed little-endian samples, as OpenAL takes them.
constexpr int kLittleEndian = 0;
constexpr int kSampleWord = 2;
constexpr int kSigned = 1;

}  // namespace

ALuint fAllocSoundSource() {
  if (zcSOUND_SOURCE_COUNT >= zcMAX_SOUND_SOURCES) return 0;
  alGetError();
  ALuint name = 0;
  alGenSources(1, &name);
  if (alGetError() != AL_NO_ERROR || name == 0) return 0;
  ++zcSOUND_SOURCE_COUNT;
  return name;
}

ZC_SOUND::~ZC_SOUND() { fDestroy(); }

int ZC_SOUND::fLoad(const void* data, int size, int, bool wholeSound) {
  whole = wholeSound;
  source.data = static_cast<const unsigned char*>(data);
  source.size = std::max(size, 0);
  source.position = 0;
  file = new OggVorbis_File();
  if (ov_open_callbacks(&source, file, nullptr, 0, fOggCallbacks()) < 0) {
    // A failed open has already cleared the decoder state.
    delete file;
    file = nullptr;
    return RC_LOAD_FAILED;
  }
  source.comment = ov_comment(file, -1);
  source.info = ov_info(file, -1);
  channels = source.info ? source.info->channels : 0;
  rate = source.info ? static_cast<int32_t>(source.info->rate) : 0;
  // Only mono and stereo have 16-bit OpenAL formats; more channels would
  // play garbled.
  if (channels < 1 || channels > 2 || rate <= 0) return RC_LOAD_FAILED;
  format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  duration = ov_time_total(file, -1);
  position.fZero();
  playing = false;
  startDelay = 0;

  if (whole) {
    const ogg_int64_t samples = ov_pcm_total(file, -1);
    if (samples < 0) return RC_LOAD_FAILED;
    const int64_t bytes = int64_t{samples} * channels * kSampleWord;
    if (bytes > zcMAX_WHOLE_PCM_BYTES) return RC_LOAD_FAILED;
    chunkSize = static_cast<int32_t>(bytes);
    return fLoadWhole();
  }
  chunkSize = zcSTREAM_CHUNK_SIZE;
  pcm = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(chunkSize));
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  context = alcGetCurrentContext();
  return RC_OK;
}

int ZC_SOUND::fLoadWhole() {
  char* mapped = nullptr;
  {
    ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
    context = alcGetCurrentContext();
    if (context) {
      alGetError();
      fGenBuffers();
      mapped = fMapBufferStorage(buffers[0], format, chunkSize, rate);
    }
  }
  // Without a context the sound stays silent: nothing to decode for.
  if (!context) {
    fCloseDecoder();
    return RC_OK;
  }
  // The sound is decoded outside the lock so that a long file does not hold
  // up the sound thread; nobody else can see the sound yet.
  if (mapped) {
    posix::fAdviseLargePages(mapped, static_cast<size_t>(chunkSize));
    const int32_t decoded = fReadPcm(mapped, chunkSize);
    // A stream shorter than it said ends in silence.
    std::memset(mapped + decoded, 0, static_cast<size_t>(chunkSize - decoded));
    fCloseDecoder();
    ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
    fUnmapBuffer(buffers[0]);
    alGetError();
    return RC_OK;
  }
  // Without a mapping the bytes are decoded here and copied over; they are
  // not needed after that.
  auto decodedPcm = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(chunkSize));
  const int32_t decoded = fReadPcm(decodedPcm.get(), chunkSize);
  fCloseDecoder();
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  alBufferData(buffers[0], format, decodedPcm.get(), decoded, rate);
  alGetError();
  return RC_OK;
}

void ZC_SOUND::fCloseDecoder() {
  if (!file) return;
  ov_clear(file);
  delete file;
  file = nullptr;
  source.comment = nullptr;
  source.info = nullptr;
}

int32_t ZC_SOUND::fReadPcm(char* into, int32_t capacity) {
  int32_t sum = 0;
  endOfStream = false;
  while (sum < capacity) {
    int section = 0;
    const long r = ov_read(file, into + sum, capacity - sum, kLittleEndian, kSampleWord, kSigned, &section);
    if (r == OV_HOLE) continue;  // a gap in the data: read on after it
    if (r <= 0) {
      endOfStream = true;
      break;
    }
    sum += static_cast<int32_t>(r);
  }
  return sum;
}

bool ZC_SOUND::fQueueNextChunk(ALuint buffer) {
  int32_t bytes = fReadPcm(pcm.get(), chunkSize);
  if (bytes == 0 && endOfStream && loop) {
    ov_pcm_seek(file, 0);
    bytes = fReadPcm(pcm.get(), chunkSize);
  }
  if (endOfStream && !loop) draining = true;
  if (bytes == 0) return false;
  alBufferData(buffer, format, pcm.get(), bytes, rate);
  alSourceQueueBuffers(alSource, 1, &buffer);
  return true;
}

void ZC_SOUND::fPrefillStream() {
  draining = false;
  if (fQueueNextChunk(buffers[0]) && !draining) fQueueNextChunk(buffers[1]);
}

int ZC_SOUND::fPlay() {
  if (!context) return 0;
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  if (playing) return 1;
  alGetError();
  alSource = fAllocSoundSource();
  if (alSource == 0) return 0;
  playing = true;
  // Relative to the listener at its own place: mono and stereo sounds both
  // play at their full level, whatever the listener's set-up.
  alSourcei(alSource, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(alSource, AL_POSITION, 0, 0, 0);
  alSourcef(alSource, AL_GAIN, gain);
  if (whole) {
    alSourcei(alSource, AL_BUFFER, static_cast<ALint>(buffers[0]));
  } else {
    fGenBuffers();
    fPrefillStream();
  }
  if (fCheckError()) return 0;
  alSourcePlay(alSource);
  fCheckError();
  return 0;
}

void ZC_SOUND::fStop() {
  if (!context) return;
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  if (alSource == 0) return;
  alGetError();
  if (file) ov_pcm_seek(file, 0);
  endOfStream = false;
  alSourceStop(alSource);
  fDeleteSource();
  if (!whole) fDeleteBuffers();
  playing = false;
  draining = false;
  // Whatever a failed stop left behind must not stop the next sound.
  alGetError();
}

void ZC_SOUND::fRestart() {
  fStop();
  fPlay();
}

void ZC_SOUND::fPlayDelayed(float seconds) {
  if (seconds <= 0) {
    fPlay();
    return;
  }
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  startDelay = seconds;
}

void ZC_SOUND::fSeek(int sample) {
  if (!context) return;
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  if (alSource == 0) return;
  alGetError();
  alSourceStop(alSource);
  if (whole) {
    alSourcei(alSource, AL_SAMPLE_OFFSET, sample);
  } else {
    // The queued chunks belong to the old place: drop them and refill.
    alSourcei(alSource, AL_BUFFER, 0);
    ov_pcm_seek(file, sample);
    fPrefillStream();
  }
  if (fCheckError()) return;
  alSourcePlay(alSource);
  fCheckError();
}

bool ZC_SOUND::fIsPlaying() {
  if (!context) return false;
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  return alSource != 0 && playing && fGetSourceState() == AL_PLAYING;
}

bool ZC_SOUND::fIsUnderWay() {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  return playing;
}

bool ZC_SOUND::fHoldsSource() {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  return alSource != 0;
}

void ZC_SOUND::fSetGain(float newGain) {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  gain = std::max(newGain, 0.0f);
  if (!context || alSource == 0) return;
  alGetError();
  alSourcef(alSource, AL_GAIN, gain);
  alGetError();
}

float ZC_SOUND::fGetGain() {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  return gain;
}

void ZC_SOUND::fSetLoop(bool newLoop) {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  loop = newLoop;
}

bool ZC_SOUND::fUpdate(bool mayDecode) {
  ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
  if (startDelay > 0) {
    startDelay -= zcFRAME_DELTA.load(std::memory_order_relaxed);
    if (startDelay <= 0) {
      startDelay = 0;
      fPlay();
    }
    return false;
  }
  if (!context || alSource == 0 || !playing) return false;
  alGetError();
  if (!whole) return fUpdateStream(mayDecode);
  if (fGetSourceState() == AL_PLAYING) return false;
  if (loop) {
    fRestart();
  } else {
    fStop();
  }
  return false;
}

bool ZC_SOUND::fUpdateStream(bool mayDecode) {
  ALint processed = 0;
  alGetSourcei(alSource, AL_BUFFERS_PROCESSED, &processed);
  if (fCheckError()) return false;
  const bool decodes = processed > 0 && !draining;
  // The refill waits for a later pass; the other buffer still plays.
  if (decodes && !mayDecode) return false;
  // Normally one buffer per pass; both only after the source ran dry, when
  // replaying the stale one would repeat old audio.
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(alSource, 1, &buffer);
    if (fCheckError()) return decodes;
    if (!draining) fQueueNextChunk(buffer);
    if (fCheckError()) return decodes;
  }
  if (draining && fGetSourceState() != AL_PLAYING) {
    // The last chunk has been heard.
    fStop();
    return decodes;
  }
  fResumeIfStarved();
  playTime += zcFRAME_DELTA.load(std::memory_order_relaxed);
  return decodes;
}

void ZC_SOUND::fResumeIfStarved() {
  if (!playing || playTime == 0 || fGetSourceState() == AL_PLAYING) return;
  alSourcePlay(alSource);
  fCheckError();
}

ALint ZC_SOUND::fGetSourceState() {
  ALint state = AL_STOPPED;
  alGetSourcei(alSource, AL_SOURCE_STATE, &state);
  return state;
}

bool ZC_SOUND::fCheckError() {
  if (alGetError() == AL_NO_ERROR) return false;
  fStop();
  return true;
}

void ZC_SOUND::fGenBuffers() {
  alGenBuffers(2, buffers);
  buffersMade = true;
}

void ZC_SOUND::fDeleteBuffers() {
  if (!buffersMade) return;
  alDeleteBuffers(2, buffers);
  buffers[0] = buffers[1] = 0;
  buffersMade = false;
}

void ZC_SOUND::fDeleteSource() {
  alDeleteSources(1, &alSource);
  alSource = 0;
  --zcSOUND_SOURCE_COUNT;
}

void ZC_SOUND::fDestroy() {
  fStop();
  {
    ZC_SCOPED_LOCK lock(zcAUDIO_LOCK);
    startDelay = 0;
    if (context) fDeleteBuffers();
  }
  fCloseDecoder();
  pcm.reset();
}

}  // namespace ZAN
