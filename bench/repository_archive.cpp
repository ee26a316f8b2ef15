// Reads every entry of a password-protected archive of about 70 MB through
// the repository, side by side with Info-ZIP's unzip -p of the same archive
// to /dev/null, and prints the ratio of the two times.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/fixtures.h"
#include "bench/support/ratio_reporter.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"

namespace {

namespace fs = std::filesystem;
using namespace ZAN;

constexpr const char* kPassword = "bench-password-001";
// Two archives of the same bytes: a few large entries, and many small ones,
// where finding an entry inside the archive is what costs.
struct ZS_ARCHIVE {
  const char* name;
  int entries;
  size_t entrySize;
};
constexpr ZS_ARCHIVE kArchives[] = {{"large.zip", 280, 256 * 1024}, {"small.zip", 4480, 16 * 1024}};

// The repository's root: the archives are in its "Resources" folder.
const fs::path gFolder = bench::fFixtureFolder() / "archives";

// A third of the entries are XML-like text, the rest image-like bytes that
// barely compress, as encoded pictures do.
bool fIsImage(int index) { return index % 3 != 0; }

std::string fEntryBytes(int index, size_t size) {
  std::mt19937 random(static_cast<unsigned>(index));
  std::string bytes;
  bytes.reserve(size);
  if (!fIsImage(index)) {
    while (bytes.size() < size)
      bytes += "<cell x=\"" + std::to_string(random() % 30) + "\" y=\"" + std::to_string(random() % 30) +
               "\" state=\"" + std::to_string(100 + random() % 4) + "\"/>\n";
  } else {
    while (bytes.size() < size) {
      const uint32_t word = random();
      bytes.append(word % 64 == 0 ? 8 : 1, static_cast<char>(word >> 8));
    }
  }
  bytes.resize(size);
  return bytes;
}

std::string fArchivePath(const ZS_ARCHIVE& archive) { return (gFolder / "Resources" / archive.name).string(); }

// Made by zip when a run finds it missing; only a whole archive takes its name.
void fMakeArchive(const ZS_ARCHIVE& archive) {
  if (fs::exists(fArchivePath(archive))) return;
  const std::string part = fArchivePath(archive) + ".part";
  fs::remove(part);
  const fs::path stage = gFolder / "stage";
  fs::create_directories(stage / "packs");
  std::vector<std::string> arguments = {"zip", "-q", "-X", "-P", kPassword, part};
  for (int i = 0; i < archive.entries; ++i) {
    const std::string name = "packs/entry" + std::to_string(i) + (fIsImage(i) ? ".png" : ".xml");
    std::ofstream(stage / name, std::ios::binary) << fEntryBytes(i, archive.entrySize);
    arguments.push_back(name);
  }
  fs::current_path(stage);
  const bool zipped = bench::fRunProgram(arguments);
  fs::current_path(gFolder);
  fs::remove_all(stage);
  if (!zipped) {
    std::fprintf(stderr, "zip failed\n");
    return;
  }
  fs::rename(part, fArchivePath(archive));
  std::fprintf(stderr, "%s: %.1f MB of %d entries (%.1f MB unpacked)\n", archive.name,
               static_cast<double>(fs::file_size(fArchivePath(archive))) / 1e6, archive.entries,
               static_cast<double>(archive.entries * archive.entrySize) / 1e6);
}

void BM_RepositoryReadsEveryEntry(benchmark::State& state) {
  const ZS_ARCHIVE& archive = kArchives[state.range(0)];
  ZC_FILE_SYSTEM::fGetFileSystem();
  ZC_REPOSITORY repository;
  if (repository.fMount(archive.name, kPassword) != 1) {
    state.SkipWithError("mount failed");
    return;
  }
  std::vector<std::string> names;
  for (const auto& [name, entry] : repository.fFindGroup(archive.name)->entries)
    names.push_back(std::string(archive.name) + " " + name);
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& name : names) {
      const char* data = repository.fGetBytes(name);
      if (!data) {
        state.SkipWithError("entry not read");
        return;
      }
      benchmark::DoNotOptimize(data);
      bytes += repository.fFindEntry(name)->size;
      repository.fReleaseBytes(name);
    }
    repository.fCollect();
  }
  state.SetBytesProcessed(bytes);
}

void BM_UnzipPipesEveryEntry(benchmark::State& state) {
  const ZS_ARCHIVE& archive = kArchives[state.range(0)];
  int64_t bytes = 0;
  for (auto _ : state) {
    if (!bench::fRunProgram({"unzip", "-qq", "-P", kPassword, "-p", fArchivePath(archive)})) {
      state.SkipWithError("unzip failed (is it installed?)");
      return;
    }
    bytes += int64_t(archive.entries) * static_cast<int64_t>(archive.entrySize);
  }
  state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_RepositoryReadsEveryEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_UnzipPipesEveryEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  fs::create_directories(gFolder / "Resources");
  for (const ZS_ARCHIVE& archive : kArchives) fMakeArchive(archive);
  // The file system takes the folder that is current at its first use as its root.
  fs::current_path(gFolder);
  bench::fRunAndPrintRatios(argc, argv,
                            {{"280 entries of 256 KiB, repository / unzip -p", "BM_RepositoryReadsEveryEntry/0",
                              "BM_UnzipPipesEveryEntry/0", 1.2},
                             {"4480 entries of 16 KiB, repository / unzip -p", "BM_RepositoryReadsEveryEntry/1",
                              "BM_UnzipPipesEveryEntry/1", 1.2}});
  return 0;
}
