#pragma once

#include <string>
#include <vector>

#include "engine/SERVICE/app_services.h"

namespace tools {

class Report;

// The game started on the built data tree by its own start-up and loading:
// a renderer on the recording device (images still decode), OpenAL's
// loopback device, message boxes kept instead of shown, and an empty
// per-user folder of its own. Frames are driven with a fixed step.
class Session {
 public:
  // `resourcesFolder` is the data tree; the current folder becomes the one
  // above it, as the program's start folder.
  explicit Session(const std::string& resourcesFolder);
  ~Session();  // shuts the game down when it started
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // fOnAppInit, then frames until the loading job's screen has ended. False
  // (with the game's own reason in the report) when either failed.
  bool start(Report& report);
  // A player with some progress, then every window loaded, refreshed and
  // opened, the browsers' pages, every level of every pack, each trophy's
  // pop-up and the shop.
  void drive();

 private:
  std::string userFolder;
  ZAN::ZS_APP_SERVICES previous;
  bool started = false;
};

// The message boxes the game showed, caption and text.
const std::vector<std::string>& shownBoxes();

}  // namespace tools
