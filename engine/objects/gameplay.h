#pragma once

#include <string>

namespace ZAN {

// The level scene as the game object drives it: the game's level screen
// implements every operation. The game object draws the scene only while a
// level is active, but feeds it the frame and the input regardless.
class G_GAMEPLAY {
 public:
  G_GAMEPLAY() = default;
  G_GAMEPLAY(const G_GAMEPLAY&) = delete;
  G_GAMEPLAY& operator=(const G_GAMEPLAY&) = delete;
  virtual ~G_GAMEPLAY() = default;

  // Builds the level of that resource name and sets active; false leaves it unstarted.
  virtual bool fLoadLevel(const std::string& levelName) = 0;
  // Clears active and frees the level; false when no level was active.
  virtual bool fUnloadLevel() = 0;
  // Advances the scene by the frame delta; the result is not looked at.
  virtual int fUpdate() = 0;
  virtual void fDraw() = 0;
  virtual void fOnKeyUp(int key) = 0;
  virtual void fOnKeyDown(int key) = 0;
  // Reads the pointer from the input state.
  virtual void fOnMouseMove() = 0;
  // Handles the named events it knows and ignores the others.
  virtual void fOnEvent(const std::string& name, const std::string& parameter) = 0;
  virtual void fUnusedHook() = 0;
  virtual void fPause() = 0;
  virtual void fResume() = 0;
  // Reloads the same level and its graphics.
  virtual void fRestart() = 0;
  virtual void fLoadGraphics() = 0;
  virtual void fReleaseGraphics() = 0;

  bool active = false;  // a level is loaded and running
  bool paused = false;  // the running level is paused
};

}  // namespace ZAN
