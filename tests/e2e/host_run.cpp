/*
 * Prepares a throwaway folder of test resources, runs the host program on a virtual X server and
 * turns its output into numbers. Set-up starts the server and writes the scene, the images and the
 * password-protected archive; a test then starts the host, waits for its first frame, takes
 * screenshots and asks it to close. The host's output goes to a log in the same folder, so it must
 * be read before tear-down deletes the folder. The two readers at the end work on that output as
 * plain text.
 */
#include "e2e/host_run.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/host/host_scene.h"
#include "support/close_request.h"

namespace ZAN::test {

namespace {

namespace fs = std::filesystem;

// 18 characters, as the game's own archive password.
const char* const kPassword = "e2e-test-pass-0018";

// The temporary stream closes at the end of the statement, so the text is written out before
// another program reads the file.
void fWrite(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string fSceneFile() {
  std::ostringstream scene;
  scene << "<scene>\n";
  // The far places lie 8 short of the 1024 x 768 window the host asks for: 1016 + 8 = 1024 and 760
  // + 8 = 768.
  for (const char* corner : {"0 0", "1016 0", "0 760", "1016 760"})
    scene << "  <SPRITE><FILE>scene corner.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT><POS>" << corner << "</POS></SPRITE>\n";
  // Follows the corners in the file, so it is also drawn after them.
  scene
        << "  <SPRITE><FILE>scene marker.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT>"
        << "<POS>" << kSpriteX << " " << kSpriteY << "</POS></SPRITE>\n"
        << "  <text fonts=\"pack.zip fonts.xml\" font=\"body\" x=\"" << kTextX << "\" y=\"" << kTextY << "\">"
        << kText << "</text>\n"
        << "  <sound name=\"pack.zip tone.ogg\"/>\n"
        << "</scene>\n";
  return scene.str();
}

// A sprite's image: one colour, made by ImageMagick.
bool fMakeImage(const fs::path& path, int side, uint32_t rgb) {
  char color[16];
  // Six digits with leading zeros, as the colour syntax needs: 0x00FF40 becomes #00FF40.
  std::snprintf(color, sizeof color, "#%06X", rgb);
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  // The PNG32 prefix forces red, green, blue and alpha channels; without it the tool may choose a
  // smaller format for a one-colour image.
  return fRunProgram({"convert", "-size", size, std::string("xc:") + color, "PNG32:" + path.string()}) == 0;
}

// The archive's files, staged beside it, then packed with the password.
bool fMakeArchive(const fs::path& staging, const fs::path& archive) {
  fs::create_directories(staging);
  // The names inside point back into the archive, so they must match its mount name and the file
  // names packed below.
  fWrite(staging / "fonts.xml",
         "<fonts><font name=\"body\" texture=\"pack.zip test_font.png\" xml=\"pack.zip test_font.xml\"/></fonts>\n");
  // Throws if the target exists; set-up has emptied the folder first.
  fs::copy_file(std::string(E2E_FONT) + ".xml", staging / "test_font.xml");
  fs::copy_file(std::string(E2E_FONT) + ".png", staging / "test_font.png");
  fWrite(staging / "tone.score",
         "rate 44100\nchannels 1\ntempo 120\n"
         "voice tone wave=sine attack=0.005 decay=0.01 sustain=1 release=0.005 gate=1\nplay tone A4:1\n");
  if (fRunProgram({E2E_SYNTH, "--output", (staging / "tone.ogg").string(), (staging / "tone.score").string()}) != 0)
    return false;
  // The same constant goes to the host through its environment, so packing and mounting agree. No
  // newline is added after it.
  fWrite(staging / "password", kPassword);
  std::vector<std::string> pack{E2E_ZIPPACK, "--output", archive.string(), "--password-file",
                                (staging / "password").string()};
  // Only these four are packed; the score and the password file stay in the staging folder.
  for (const char* name : {"fonts.xml", "test_font.xml", "test_font.png", "tone.ogg"})
    pack.push_back((staging / name).string());
  return fRunProgram(pack) == 0;
}

}  // namespace

void ZC_HOST_TEST::SetUp() {
  server = std::make_unique<ZC_X_SERVER>(1920, 1080);
  ASSERT_TRUE(server->fIsRunning()) << "Xvfb did not start";
  // The process number keeps test programs that run side by side out of each other's folders.
  // Tests within one process share the name, so what an earlier one left is removed first.
  folder = (fs::temp_directory_path() / ("nonogram-e2e-" + std::to_string(getpid()))).string();
  fs::remove_all(folder);
  const fs::path resources = fs::path(folder) / "Resources";
  fs::create_directories(resources / "scene");
  fWrite(resources / "scene" / "scene.xml", fSceneFile());
  fWrite(resources / "scene" / "notes.txt", "handed out as plain bytes\n");
  ASSERT_TRUE(fMakeImage(resources / "scene" / "marker.png", kSpriteSize, kSpriteColor));
  ASSERT_TRUE(fMakeImage(resources / "scene" / "corner.png", kCornerSize, kCornerColor));
  ASSERT_TRUE(fMakeArchive(fs::path(folder) / "staging", resources / "pack.zip"));
}

void ZC_HOST_TEST::TearDown() {
  server.reset();
  fs::remove_all(folder);
}

// An empty audioSettings asks for a run without any sound device; otherwise it is the path of an
// OpenAL Soft settings file, such as the one fSilentDeviceSettings writes.
std::unique_ptr<ZC_PROGRAM> ZC_HOST_TEST::fStartHost(const std::string& audioSettings,
                                                     std::vector<std::string> environment) {
  std::string settings = audioSettings;
  if (settings.empty()) {
    // A backend that does not exist: OpenAL Soft finds no device at all,
    // whatever this machine has.
    settings = folder + "/no-device.conf";
    fWrite(settings, "[general]\ndrivers = no-such-backend\n");
  }
  environment.push_back("ALSOFT_CONF=" + settings);
  environment.push_back(std::string("NONOGRAM_E2E_PASSWORD=") + kPassword);
  auto host = std::make_unique<ZC_PROGRAM>(std::vector<std::string>{E2E_HOST}, folder, environment,
                                           folder + "/host.log");
  // An expectation, not an assertion: the test is marked as failed, but the caller still gets an
  // object to use.
  EXPECT_TRUE(host->fIsStarted());
  return host;
}

std::string ZC_HOST_TEST::fSilentDeviceSettings() {
  const std::string settings = folder + "/silent.conf";
  // The null backend is a device that discards its output, so a sound can play on a machine
  // without audio hardware.
  fWrite(settings, "[general]\ndrivers = null\n");
  return settings;
}

ZS_X_WINDOW ZC_HOST_TEST::fWaitUntilShown(ZC_PROGRAM& host) {
  ZS_X_WINDOW window;
  EXPECT_TRUE(fWaitForWindow(ZC_HOST_SCENE::TITLE, window)) << host.fOutput();
  // A window can be there before anything is drawn in it; this line is printed only after the
  // first present, so screenshots make sense from here on.
  EXPECT_TRUE(host.fWaitForOutput("first-frame", kWindowBoundMs)) << host.fOutput();
  return window;
}

ZS_IMAGE ZC_HOST_TEST::fShootUntil(const std::string& name, const std::function<bool(const ZS_IMAGE&)>& done,
                                   int timeoutMs) {
  ZS_IMAGE image;
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  test::fShootUntil(fScreenshotPath("e2e_" + name + ".png"), done, image, timeoutMs);
  return image;
}

// The request makes the host print its exit line and leave its loop, so its closing figures should
// be read after this returns.
int ZC_HOST_TEST::fCloseAndWait(ZC_PROGRAM& host, const ZS_X_WINDOW& window) {
  EXPECT_TRUE(fSendCloseRequest(window.id));
  return host.fWaitForExit(kWindowBoundMs);
}

// Reads name=value pairs from the first line that starts with the word: "loop updates=300
// real=5.0" gives updates 300 and real 5. No such line gives an empty map. Values must be numbers,
// as std::stod throws on one like sound=none.
std::map<std::string, double> fReadFields(const std::string& output, const std::string& word) {
  std::map<std::string, double> fields;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // Matches at position 0 only, and the added space keeps a longer word with the same beginning
    // out.
    if (line.rfind(word + " ", 0) != 0) continue;
    std::istringstream tokens(line.substr(word.size()));
    std::string token;
    while (tokens >> token) {
      const size_t equals = token.find('=');
      if (equals != std::string::npos) fields[token.substr(0, equals)] = std::stod(token.substr(equals + 1));
    }
    break;
  }
  return fields;
}

// Gives one list for each matching line, in output order: "click 10 20" and "click 30 40" give
// {10, 20} and {30, 40}. A line holding the word alone doesn't match, since a space must follow
// it.
std::vector<std::vector<int>> fReadLines(const std::string& output, const std::string& word) {
  std::vector<std::vector<int>> found;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(word + " ", 0) != 0) continue;
    // Reading stops at the first token that isn't a whole number, so "release xml 2 1" gives an
    // empty list for "release" but {2, 1} for "release xml".
    std::istringstream tokens(line.substr(word.size()));
    std::vector<int> numbers;
    int number = 0;
    while (tokens >> number) numbers.push_back(number);
    found.push_back(numbers);
  }
  return found;
}

}  // namespace ZAN::test
