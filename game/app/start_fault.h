#pragma once

#include <string>

namespace game {

// The first thing that kept the game from starting or from loading its
// content: the file and what was wrong with it. Start-up and the loading
// job note it where they fail; the main thread tells the player once the
// failing step is over (the loading job's note is read only after the
// loader thread was joined).
void fNoteStartFault(const std::string& file, const std::string& fault);
bool fHasStartFault();
// "Cannot start: <file>: <fault>." (empty without a fault).
std::string fGetStartFaultText();
// The engine's "Error" box and the same line on standard error.
void fReportStartFault();
void fClearStartFault();

}  // namespace game
