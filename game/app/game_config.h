#pragma once

#include <string>

#include "game/app/edition_config.h"

namespace game {

// Creates the game's services and gGame, reads the game file (company,
// product, edition, language, full screen), the edition, the letterbox
// sprites and the per-user settings, and applies the video mode. False at
// the first step that fails, with the fault noted (the services exist then).
bool fLoadGameConfig(const std::string& file);
// The edition of the game file's name out of "editions.xml".
bool fLoadEdition();
// The per-user file of that name: false when nothing is there; true once it
// exists, even when it does not parse.
bool fLoadUserSettings(const std::string& file);
// Writes the per-user "game.xml" beside itself and puts it in place in one
// step; false when it could not be written (nothing is said to the player).
bool fSaveUserSettings();

// <application data>/<company>/<product>/, or empty when the user has no
// application-data folder (the game then plays on and saves nothing).
std::string fGetUserFolder();
// Says once on standard error that nothing will be saved; true when the
// per-user folder is known.
bool fCheckUserFolder();

std::string fGetCompanyName();
std::string fGetProductName();
const std::string& fGetEditionName();
// The language group's name in use ("data/" + it is mounted).
const std::string& fGetLanguage();
const std::string& fGetConfiguredLanguage();
GG_EDITION_CONFIG& fGetEditionConfig();
bool fGetFullscreen();
void fSetFullscreen(bool on);
bool fIsFirstRun();
// The engine's platform code: 0 on the desktop.
int fGetPlatformType();
// Codes other than 0 and 1.
bool fIsMobilePlatform();

}  // namespace game
