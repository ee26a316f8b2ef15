#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/animation.h"
#include "engine/objects/base_list.h"
#include "engine/objects/quad_sprite.h"
#include "engine/objects/sprite.h"
#include "engine/platform/loader.h"

namespace game {

// The screen shown while the loading job runs on the loader thread: a
// background, a logo, an animation and the splash images of
// "screen_loading.xml", each splash shown for its time (a press skips it)
// and fading out over the next, above a backdrop. Once the job has ended
// and no splash is left it shows the windows, and opens "Fade_Transition";
// it is finished when that window has fully opened (at once without one).
//
// Its pictures are read as they are first needed: the first splash before
// the first frame, the others one a frame while a splash in full hides
// them, or at once when one is to be drawn still unread. The first frame
// waits for no picture it does not show, and the job starts without
// waiting for any.
//
// Main thread only. The job's progress and result are read, and the
// windows touched, only after the loader thread was joined.
class G_LOADER_SCREEN : public ZAN::ZC_LOADER {
 public:
  static constexpr const char* DESCRIPTION_FILE = "data/share/main/other screen_loading.xml";

  // Reads the description; the splash images are read from disk (not
  // through the repository), the first by fStart, the others as they are
  // needed. A missing description leaves the screen empty.
  explicit G_LOADER_SCREEN(ZAN::ZT_LOADER_JOB job);
  ~G_LOADER_SCREEN() override;

  // The background, logo and animation: loaded once their turn comes
  // (fUpdate, fDraw), or at once by this.
  void fLoadGraphics();
  void fReleaseGraphics();
  // The job on its thread, then the animation plays and the first splash
  // is read.
  ZAN::ZS_THREAD* fStart() override;
  void fUpdate() override;
  void fDraw() override;
  bool fIsFinished();
  void fSkipSplash();
  void fOnFadeOpened();

  // True once the job has returned; the first true joins the thread.
  bool fJobEnded();
  // Asks a running job to stop between two steps and waits for its end.
  void fStopJob();

  size_t fGetSplashCount() const { return splashes.size(); }
  uint32_t fGetCurrentSplash() const { return currentSplash; }
  bool fHasSplashLeft() const { return currentSplash < splashes.size(); }
  float fGetTimePerSplash() const { return timePerSplash; }
  float fGetFadeTime() const { return fadeTime; }
  uint32_t fGetSplashColor(size_t index) const { return splashes[index].color; }

 private:
  struct GG_SPLASH {
    std::unique_ptr<ZAN::ZC_QUAD_SPRITE> quad;  // made when its image is read
    std::string path;
    bool placed = false;
    float x = 0.0f;
    float y = 0.0f;
    bool hasHotSpot = false;
    int hotSpot = 0;
    bool released = false;        // faded out for good, its texture given back
    uint32_t color = 0xFFFFFFFF;  // faded by its animator
  };

  void fReadSplashes(pugi::xml_node element);
  // The splash's image read into its quad, when not yet.
  void fLoadSplash(GG_SPLASH& splash);
  // Reads one picture not read yet, splashes first; false when none is left.
  bool fLoadNextPicture();
  // Gives back the textures of the splashes that have faded out for good.
  void fReleaseFadedSplashes();
  void fMakeBackdrop(const char* backColor);
  void fNextSplash();
  void fFadeOutSplash();
  // The topmost splash that hides everything below it (shown in full over
  // an opaque backdrop); the splash count when none does.
  size_t fFirstCoveringSplash() const;

  ZAN::G_SPRITE background;
  ZAN::G_SPRITE logo;
  ZAN::G_ANIMATION animation;
  float fadeTime = 0.2f;
  float timePerSplash = 2.0f;
  std::unique_ptr<ZAN::G_SPRITE> backdrop;
  ZAN::ZS_TEXTURE* backdropTexture = nullptr;
  bool backdropOpaque = false;
  std::vector<GG_SPLASH> splashes;
  bool graphicsLoaded = false;
  bool finished = false;
  bool joined = false;
  uint32_t currentSplash = 0;
  float splashTime = 0.0f;
  ZAN::ZC_BASE_LIST animators;
};

}  // namespace game
