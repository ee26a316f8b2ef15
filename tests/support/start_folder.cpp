/*
 * Builds test data on disk: a temporary current folder, repeatable text and noise, and archives
 * made by running external packers. The generators depend on their seed and length alone, so
 * contents can be compared after a round trip. Archive helpers write their inputs into the start
 * folder first, then run the tool and judge success by exit status 0.
 */
#include "support/start_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/program.h"

namespace ZAN::test {

namespace fs = std::filesystem;

ZC_START_FOLDER::ZC_START_FOLDER() {
  std::string pattern = (fs::temp_directory_path() / "nonogram-resources-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so pattern holds the real name afterwards. If
  // it fails, path stays empty and the change of folder below throws.
  if (mkdtemp(pattern.data())) path = pattern;
  fs::current_path(path);
}

ZC_START_FOLDER::~ZC_START_FOLDER() {
  std::error_code error;
  // Steps out of the folder before deleting it, so the process is not left in a removed current
  // folder. The error_code forms keep a failed change or removal from throwing out of the
  // destructor.
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(path, error);
}

void ZC_START_FOLDER::fWrite(const std::string& relative, const std::string& bytes) const {
  const fs::path file = fs::path(path) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ZC_START_FOLDER::fRead(const std::string& relative) const {
  std::ifstream in(fs::path(path) / relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string fCompressibleText(size_t length, int seed) {
  std::string text;
  // Adds whole rows until the length is reached, with n running from 0 to 49 and round again, then
  // cuts to the exact length, which can split the last row.
  for (int line = 0; text.size() < length; ++line)
    text += "<row seed=\"" + std::to_string(seed) + "\" n=\"" + std::to_string(line % 50) + "\"/>\n";
  text.resize(length);
  return text;
}

std::string fCompressibleXml(const std::string& root, size_t length, int seed) {
  std::string rows = fCompressibleText(length, seed);
  // Drops the row that the cut may have split, so the document stays well formed. When no row
  // fits, rfind gives npos, and npos + 1 wraps to 0, leaving the root empty.
  rows.resize(rows.rfind('\n') + 1);
  return "<" + root + ">\n" + rows + "</" + root + ">\n";
}

std::string fNoiseBytes(size_t length, int seed) {
  // A fixed seed gives the same bytes on each run; the low byte of each number is kept.
  std::mt19937 random(static_cast<unsigned>(seed));
  std::string bytes(length, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

bool fZip(const std::string& archive, const std::string& from, const std::vector<std::string>& options,
          const std::vector<std::string>& files) {
  fs::create_directories(fs::path(archive).parent_path());
  const fs::path back = fs::current_path();
  // zip records names as given, so it has to run inside `from` to keep them relative. The current
  // folder belongs to the whole process and is restored before the status is looked at; a relative
  // archive path would resolve against `from` here.
  fs::current_path(from);
  std::vector<std::string> arguments = {"zip", "-q", "-X"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(archive);
  arguments.insert(arguments.end(), files.begin(), files.end());
  const int status = fRunProgram(arguments);
  fs::current_path(back);
  return status == 0;
}

ZS_MIXED_ARCHIVE fMakeMixedArchive(const ZC_START_FOLDER& start, const std::string& archive,
                                   const std::string& password) {
  ZS_MIXED_ARCHIVE made;
  made.contents = {
      {"secret.xml", fCompressibleXml("root", 6000, 1)},
      {"sub/deep.txt", fCompressibleText(4000, 2)},
      {"blob.bin", fNoiseBytes(3000, 3)},
      {"plain.txt", fCompressibleText(5000, 4)},
      {"raw.bin", fNoiseBytes(2000, 5)},
  };
  made.encrypted = {"secret.xml", "sub/deep.txt", "blob.bin"};
  made.plain = {"plain.txt", "raw.bin"};
  for (const auto& [name, bytes] : made.contents) start.fWrite("stage/" + name, bytes);
  const std::string stage = start.fPath() + "/stage";
  const std::string target = start.fPath() + "/" + archive;
  // Options hold for a whole zip run, so each mix of encrypted or plain and deflated or stored
  // takes its own run, adding to the same archive. The first failure stops the chain.
  const bool zipped = fZip(target, stage, {"-P", password}, {"secret.xml", "sub/deep.txt"}) &&
                      fZip(target, stage, {"-0", "-P", password}, {"blob.bin"}) &&
                      fZip(target, stage, {}, {"plain.txt"}) && fZip(target, stage, {"-0"}, {"raw.bin"});
  // Empty contents are how the caller learns that the archive could not be made.
  if (!zipped) made.contents.clear();
  return made;
}

bool fPack(const ZC_START_FOLDER& start, const std::string& archive, const std::string& password,
           const std::vector<std::string>& files) {
  // The packer reads the password from a file, so it is written out before the run.
  start.fWrite("pack-password", password);
  fs::create_directories((fs::path(start.fPath()) / archive).parent_path());
  std::vector<std::string> arguments = {std::string(NONOGRAM_BINARY_DIR) + "/tools/zippack/zippack", "--output",
                                        start.fPath() + "/" + archive, "--password-file",
                                        start.fPath() + "/pack-password"};
  for (const std::string& file : files) arguments.push_back(start.fPath() + "/" + file);
  return fRunProgram(arguments) == 0;
}

// Flattens the group's path into one folder name. An empty name gives the group's folder itself,
// which fRepackGroup lists.
std::string fBuiltGroupEntry(const std::string& group, const std::string& name) {
  std::string id = group;
  for (char& c : id) {
    if (c == '/') c = '_';
  }
  return std::string(NONOGRAM_BINARY_DIR) + "/content/pipeline/groups/" + id + "/" + name;
}

bool fRepackGroup(const ZC_START_FOLDER& start, const std::string& group, const std::string& removed,
                  const std::vector<std::pair<std::string, std::string>>& added) {
  const std::string staging = start.fPath() + "/repack/" + group;
  const std::string archive = start.fResources() + "/" + group;
  fs::create_directories(staging);
  std::vector<std::string> arguments = {std::string(NONOGRAM_BINARY_DIR) + "/tools/zippack/zippack", "--password-file",
                                        std::string(NONOGRAM_BINARY_DIR) + "/content/pipeline/archive_password",
                                        "--output", archive};
  // A second repack of the group keeps what the first changed.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(fBuiltGroupEntry(group, "")))) {
    fs::copy_file(entry.path(), staging + "/" + entry.path().filename().string(), fs::copy_options::skip_existing);
  }
  // Runs after the copy, which would otherwise bring the entry back, and before the additions, so
  // a name both removed and added ends up with the added text.
  if (!removed.empty()) fs::remove(staging + "/" + removed);
  for (const auto& [name, text] : added) start.fWrite("repack/" + group + "/" + name, text);
  for (const fs::directory_entry& entry : fs::directory_iterator(staging)) arguments.push_back(entry.path().string());
  // Clears whatever stands at the group's path, file or folder, so the packer starts afresh; a
  // missing path is no error.
  fs::remove_all(archive);
  return fRunProgram(arguments) == 0;
}

}  // namespace ZAN::test
