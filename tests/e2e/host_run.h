#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/host/host_scene.h"
#include "support/image.h"
#include "support/message_box.h"
#include "support/wait.h"
#include "support/window_driver.h"
#include "support/x_server.h"

namespace ZAN::test {

// The scene the host's data tree describes, in logical pixels: a small
// square in each corner of the logical screen, a marker sprite and a line
// of text on the clear colour.
inline constexpr uint32_t kClearColor = ZC_HOST_SCENE::CLEAR_COLOR & 0xFFFFFF;
inline constexpr int kCornerSize = 8;
inline constexpr uint32_t kCornerColor = 0xE0A000;
inline constexpr int kSpriteX = 100;
inline constexpr int kSpriteY = 120;
inline constexpr int kSpriteSize = 64;
inline constexpr uint32_t kSpriteColor = 0x30C050;
inline constexpr const char* kText = "Nonogram 123";
inline constexpr int kTextX = 300;
inline constexpr int kTextY = 400;

// A private X server and a working folder whose "Resources" holds the
// host's data folder "scene" (the scene file, the sprite's image, a text
// file) and the protected archive "pack.zip" (a font list, the font and a
// half-second 440 Hz tone), made with the project's own tools.
class ZC_HOST_TEST : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the host with the extra environment ("NAME=value"); OpenAL Soft
  // reads its settings from the file of `audioSettings` when given, else
  // it finds no device.
  std::unique_ptr<ZC_PROGRAM> fStartHost(const std::string& audioSettings = "",
                                         std::vector<std::string> environment = {});
  // The settings of OpenAL Soft's device that plays into nothing.
  std::string fSilentDeviceSettings();
  // Waits for the host's window and its first presented frame.
  ZS_X_WINDOW fWaitUntilShown(ZC_PROGRAM& host);
  // Screenshots (kept under the build tree's "screenshots") until the
  // condition holds for one or the timeout passes; the last one taken.
  ZS_IMAGE fShootUntil(const std::string& name, const std::function<bool(const ZS_IMAGE&)>& done,
                       int timeoutMs = kWindowBoundMs);
  // Sends the window manager's close request and waits for the end.
  int fCloseAndWait(ZC_PROGRAM& host, const ZS_X_WINDOW& window);

  std::unique_ptr<ZC_X_SERVER> server;
  std::string folder;
};

// The "key=value" fields of the first output line that starts with the
// word, as numbers.
std::map<std::string, double> fReadFields(const std::string& output, const std::string& word);
// The numbers after the word on each output line that starts with it.
std::vector<std::vector<int>> fReadLines(const std::string& output, const std::string& word);

}  // namespace ZAN::test
