// zippack: stages one resource group, as an archive or as a plain folder.
//   zippack --output <path> [--password-file <file>] [--folder] <file>...
// Entries are named by their file names and stored in byte-wise name order. The password
// is read from a file written by the build, so it never shows in a process
// list. --folder (the development form) copies the files into a folder
// instead, removing files that are no longer part of the group.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/common/files.h"
#include "tools/zippack/zip_writer.h"

namespace fs = std::filesystem;

namespace {

std::string readPassword(const fs::path& path) {
  std::string password = tools::readTextFile(path.string());
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
  if (password.empty()) throw tools::ZipError(path.string() + ": holds no password");
  return password;
}

void writeArchive(const fs::path& output, const std::vector<fs::path>& files, const std::string& password) {
  tools::ZipWriter writer(password);
  for (const fs::path& file : files) writer.add(file.filename().string(), tools::readBinaryFile(file.string()));
  const std::vector<std::uint8_t> bytes = writer.finish();
  if (fs::is_directory(output)) fs::remove_all(output);
  const fs::path temporary = output.string() + ".part";
  tools::writeFile(temporary.string(), bytes);
  fs::rename(temporary, output);
}

void writeFolder(const fs::path& output, const std::vector<fs::path>& files) {
  if (fs::exists(output) && !fs::is_directory(output)) fs::remove(output);
  fs::create_directories(output);
  std::set<std::string> wanted;
  for (const fs::path& file : files) {
    wanted.insert(file.filename().string());
    fs::copy_file(file, output / file.filename(), fs::copy_options::overwrite_existing);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    if (!wanted.count(entry.path().filename().string())) fs::remove_all(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path output;
  fs::path passwordFile;
  bool folder = false;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--password-file" && i + 1 < argc) {
      passwordFile = argv[++i];
    } else if (arg == "--folder") {
      folder = true;
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: zippack --output <path> [--password-file <file>] [--folder] <file>...\n");
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (output.empty()) {
    std::fprintf(stderr, "zippack: no --output given\n");
    return 2;
  }
  try {
    if (output.has_parent_path()) fs::create_directories(output.parent_path());
    if (folder) {
      writeFolder(output, files);
    } else {
      writeArchive(output, files, passwordFile.empty() ? std::string() : readPassword(passwordFile));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zippack: %s: %s\n", output.string().c_str(), error.what());
    return 1;
  }
  return 0;
}
