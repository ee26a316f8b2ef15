// Figures of the sound manager: decoding a three-minute stereo Ogg Vorbis
// file whole, beside the command-line decoder on the same file, and the cost
// of one sound-thread pass over sixteen playing streams.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/fixtures.h"
#include "bench/support/ratio_reporter.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/timer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 180;

void fPut(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

// A chord that moves every second, a little different in each channel, so
// the encoder has music-like work rather than one pure tone.
void fWriteMusicWave(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t frames = kRate * kSeconds;
  out.write("RIFF", 4);
  fPut(out, 36 + frames * 4, 4);
  out.write("WAVEfmt ", 8);
  fPut(out, 16, 4);
  fPut(out, 1, 2);
  fPut(out, 2, 2);
  fPut(out, kRate, 4);
  fPut(out, kRate * 4, 4);
  fPut(out, 4, 2);
  fPut(out, 16, 2);
  out.write("data", 4);
  fPut(out, frames * 4, 4);
  uint32_t noise = 1;
  for (uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double root = 110.0 * std::pow(2.0, (i / kRate % 12) / 12.0);
    noise = noise * 1664525u + 1013904223u;
    const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.02;
    for (int channel = 0; channel < 2; ++channel) {
      double value = hiss;
      for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        value += 0.12 * std::sin(2 * std::numbers::pi * root * ratio * (1 + 0.002 * channel) * t);
      }
      fPut(out, static_cast<uint16_t>(static_cast<int16_t>(value * 32767)), 2);
    }
  }
}

// The three-minute file, made with the command-line encoder when a run finds
// it missing; only a whole file takes its name.
const std::string& fMusicFile() {
  static const std::string path = [] {
    const std::filesystem::path folder = ZAN::bench::fFixtureFolder();
    const std::string ogg = (folder / "music.ogg").string();
    if (std::filesystem::exists(ogg)) return ogg;
    const std::string wave = (folder / "music.wav").string();
    const std::string part = ogg + ".part";
    fWriteMusicWave(wave);
    const bool encoded = ZAN::bench::fRunProgram({"oggenc", "-Q", "-o", part, wave});
    std::filesystem::remove(wave);
    if (!encoded) return std::string();
    std::filesystem::rename(part, ogg);
    return ogg;
  }();
  return path;
}

const std::vector<unsigned char>& fMusicBytes() {
  static const std::vector<unsigned char> bytes = [] {
    std::ifstream file(fMusicFile(), std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

ZAN::ZC_SOUND_MANAGER* gManager = nullptr;

void BM_DecodeWholeThroughManager(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = fMusicBytes();
  if (bytes.empty()) return state.SkipWithError("no encoder to make the file");
  ZAN::ZC_SOUND_MANAGER& manager = *gManager;
  for (auto _ : state) {
    ZAN::ZC_SOUND* sound = manager.fCreateSound(bytes.data(), static_cast<int>(bytes.size()), 1, true);
    if (!sound) return state.SkipWithError("the file did not load");
    manager.fRemoveSound(sound);
  }
}
BENCHMARK(BM_DecodeWholeThroughManager)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandLineDecoder(benchmark::State& state) {
  if (fMusicFile().empty()) return state.SkipWithError("no encoder to make the file");
  for (auto _ : state) {
    if (!ZAN::bench::fRunProgram({"oggdec", "-Q", "-R", "-o", "/dev/null", fMusicFile()})) {
      return state.SkipWithError("the command-line decoder did not run");
    }
  }
}
BENCHMARK(BM_CommandLineDecoder)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sixteen streams started together, so their refills fall into the same
// passes: the mean and the worst pass over three seconds of playing.
void BM_SoundThreadPass16Streams(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = fMusicBytes();
  if (bytes.empty()) return state.SkipWithError("no encoder to make the file");
  ZAN::ZC_SOUND_MANAGER& manager = *gManager;
  std::vector<ZAN::ZC_SOUND*> sounds;
  for (int i = 0; i < ZAN::zcMAX_SOUND_SOURCES; ++i) {
    sounds.push_back(manager.fCreateSound(bytes.data(), static_cast<int>(bytes.size()), 2, false));
    sounds.back()->fPlay();
  }
  ZAN::zcFRAME_DELTA = 1.0f / 60;
  double worst = 0;
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    next += std::chrono::milliseconds(10);
    std::this_thread::sleep_until(next);
    const auto start = std::chrono::steady_clock::now();
    manager.fUpdate();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
  for (ZAN::ZC_SOUND* sound : sounds) manager.fRemoveSound(sound);
}
BENCHMARK(BM_SoundThreadPass16Streams)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  // The library's silent device gives a real context, so uploads count too.
  setenv("ALSOFT_DRIVERS", "null", 1);
  ZAN::ZC_SOUND_MANAGER manager;
  manager.fOpen();
  gManager = &manager;
  ZAN::bench::fRunAndPrintRatios(argc, argv,
                                 {{"3-minute stereo Ogg decoded whole, sound manager / oggdec -R",
                                   "BM_DecodeWholeThroughManager", "BM_CommandLineDecoder", 1.2}});
  return 0;
}
