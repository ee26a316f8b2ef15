// Reads every entry of a password-protected archive of about 50 MB through
// the repository, side by side with Info-ZIP's unzip -p of the same archive
// to /dev/null, and prints the ratio of the two times.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"

extern char** environ;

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

std::string gFolder;

// Runs a program without a shell, its output thrown away; its exit status.
int fRun(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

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

std::string fArchivePath(const ZS_ARCHIVE& archive) { return gFolder + "/Resources/" + archive.name; }

void fMakeArchive(const ZS_ARCHIVE& archive) {
  const fs::path stage = fs::path(gFolder) / "stage";
  fs::create_directories(stage / "packs");
  std::vector<std::string> arguments = {"zip", "-q", "-X", "-P", kPassword, fArchivePath(archive)};
  for (int i = 0; i < archive.entries; ++i) {
    const std::string name = "packs/entry" + std::to_string(i) + (fIsImage(i) ? ".png" : ".xml");
    std::ofstream(stage / name, std::ios::binary) << fEntryBytes(i, archive.entrySize);
    arguments.push_back(name);
  }
  fs::current_path(stage);
  if (fRun(arguments) != 0) std::fprintf(stderr, "zip failed\n");
  fs::current_path(gFolder);
  fs::remove_all(stage);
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
    if (fRun({"unzip", "-qq", "-P", kPassword, "-p", fArchivePath(archive)}) != 0) {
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
  benchmark::Initialize(&argc, argv);
  std::string pattern = (fs::temp_directory_path() / "nonogram-bench-XXXXXX").string();
  gFolder = mkdtemp(pattern.data());
  fs::create_directories(fs::path(gFolder) / "Resources");
  for (const ZS_ARCHIVE& archive : kArchives) fMakeArchive(archive);
  bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (size_t i = 0; i < std::size(kArchives); ++i) {
    const double ours = reporter.times["BM_RepositoryReadsEveryEntry/" + std::to_string(i)];
    const double theirs = reporter.times["BM_UnzipPipesEveryEntry/" + std::to_string(i)];
    if (ours > 0 && theirs > 0) std::printf("%s: repository / unzip time %.2f\n", kArchives[i].name, ours / theirs);
  }
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(gFolder);
  return 0;
}
