/*
 * Runs the loading job on its thread while the main thread shows splashes and loader pictures.
 * Each fUpdate reads at most one hidden picture, advances the fades, frees splashes that have
 * faded out and moves to the next splash when its time is up. fDraw paints from the last splash to
 * the first, so an earlier one fades out over its successor. Once the splashes are over and the
 * job is joined, the windows are updated and drawn, and fIsFinished starts the closing fade.
 */
#include "game/app/loader_screen.h"

#include <pugixml.hpp>

#include "engine/SERVICE/game.h"
#include "engine/bots/bot_colors.h"
#include "engine/math/value_text.h"
#include "engine/objects/hot_spot.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"

namespace game {

namespace {

// Differs from a splash's starting colour only in alpha, so the fade does not tint the picture.
const uint32_t FADED_SPLASH = 0x00FFFFFF;
const char* const FADE_WINDOW = "Fade_Transition";

void fStubLoaderFadeOpened(void* screen) { static_cast<G_LOADER_SCREEN*>(screen)->fOnFadeOpened(); }

void fDrawIfShown(ZAN::G_SPRITE& sprite) {
  if (sprite.fHasTexture()) sprite.fDraw();
}

}  // namespace

G_LOADER_SCREEN::G_LOADER_SCREEN(ZAN::ZT_LOADER_JOB job) : ZAN::ZC_LOADER(job) {
  const pugi::xml_document* document = ZAN::zcAPP_REPOSITORY->fGetXml(DESCRIPTION_FILE);
  if (!document) return;
  const pugi::xml_node root = document->document_element();
  background.fReadXml(root.child("background"));
  logo.fReadXml(root.child("logo"));
  animation.fReadXml(root.child("animation"));
  fReadSplashes(root.child("splashes"));
  ZAN::zcAPP_REPOSITORY->fReleaseXml(document);
}

G_LOADER_SCREEN::~G_LOADER_SCREEN() {
  // The job must have ended before the members go. The animators go next, because they hold
  // pointers to the splash colours; textures are fetched from the quads before the quads are
  // destroyed.
  fStopJob();
  animators.fDeleteAll();
  for (GG_SPLASH& splash : splashes) {
    if (splash.quad && ZAN::zcRENDERER) ZAN::zcRENDERER->fFreeTexture(splash.quad->fGetTexture());
  }
  splashes.clear();
  backdrop.reset();
  if (backdropTexture && ZAN::zcRENDERER) ZAN::zcRENDERER->fFreeTexture(backdropTexture);
}

void G_LOADER_SCREEN::fReadSplashes(pugi::xml_node element) {
  if (!element) return;
  if (pugi::xml_attribute time = element.attribute("time_per_splash")) timePerSplash = time.as_float();
  if (pugi::xml_attribute time = element.attribute("time_fade")) fadeTime = time.as_float();
  if (pugi::xml_attribute color = element.attribute("back_color")) fMakeBackdrop(color.value());
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string path = child.child_value("FILE");
    if (path.empty() || ZAN::zcAPP_FILE_SYSTEM->fGetPathKind(path) != 1 || !ZAN::zcRENDERER) continue;
    GG_SPLASH splash;
    splash.path = path;
    if (pugi::xml_node pos = child.child("POS")) {
      float xy[2] = {0.0f, 0.0f};
      ZAN::fReadFloatTokens(pos.child_value(), xy, 2);
      splash.placed = true;
      splash.x = xy[0];
      splash.y = xy[1];
    }
    if (pugi::xml_node hotSpot = child.child("HOT_SPOT")) {
      splash.hasHotSpot = true;
      splash.hotSpot = ZAN::fParseHotSpot(hotSpot.child_value());
    }
    // The vector grows only here, during construction. fFadeOutSplash later hands out addresses of
    // its elements' colours, which a reallocation would leave dangling.
    splashes.push_back(std::move(splash));
  }
}

void G_LOADER_SCREEN::fLoadSplash(GG_SPLASH& splash) {
  // Makes repeated calls harmless: a loaded splash is not read twice, and a released one is not
  // brought back.
  if (splash.quad || splash.released || !ZAN::zcRENDERER) return;
  splash.quad = std::make_unique<ZAN::ZC_QUAD_SPRITE>();
  splash.quad->fSetTexture(ZAN::zcRENDERER->fLoadTextureFile(splash.path.c_str()), nullptr);
  if (splash.placed) splash.quad->fGetTransform()->fSetPosition(splash.x, splash.y, 0.0f);
  if (splash.hasHotSpot) splash.quad->fSetHotSpot(splash.hotSpot, 0.0f, 0.0f);
}

void G_LOADER_SCREEN::fReleaseFadedSplashes() {
  // Only splashes before the current one are looked at, so one still waiting for its turn is never
  // released.
  for (size_t index = 0; index < currentSplash && index < splashes.size(); ++index) {
    GG_SPLASH& splash = splashes[index];
    if (!splash.quad || (splash.color & 0xFF000000) != 0) continue;
    if (ZAN::zcRENDERER) ZAN::zcRENDERER->fFreeTexture(splash.quad->fGetTexture());
    splash.quad.reset();
    splash.released = true;
  }
}

bool G_LOADER_SCREEN::fLoadNextPicture() {
  for (GG_SPLASH& splash : splashes) {
    if (splash.quad || splash.released) continue;
    fLoadSplash(splash);
    return true;
  }
  if (graphicsLoaded) return false;
  // The background, logo and animation count as one picture and are read together in a single
  // call.
  fLoadGraphics();
  return true;
}

void G_LOADER_SCREEN::fMakeBackdrop(const char* backColor) {
  int argb[4] = {0, 0, 0, 0};
  ZAN::fReadIntTokens(backColor, argb, 4);
  if (!ZAN::zcRENDERER) return;
  const ZAN::ZS_COLOR color(argb[0], argb[1], argb[2], argb[3]);
  // Only full alpha lets a splash hide what lies below; at 254 fFirstCoveringSplash finds none and
  // everything is drawn.
  backdropOpaque = (color.fToArgb() & 0xFF000000) == 0xFF000000;
  backdropTexture = ZAN::zcRENDERER->fCreateTexture(2, 2);
  // Four equal pixels are enough, as stretching a single colour to 1024 by 768 does not change it.
  const uint32_t pixels[4] = {color.fToArgb(), color.fToArgb(), color.fToArgb(), color.fToArgb()};
  ZAN::zcRENDERER->fUploadPixels(backdropTexture, pixels);
  backdrop = std::make_unique<ZAN::G_SPRITE>();
  backdrop->fSetTexture(backdropTexture);
  backdrop->fSetSize(1024.0f, 768.0f);
  backdrop->fGetTransform()->fSetPosition(512.0f, 384.0f, 0.0f);
}

void G_LOADER_SCREEN::fLoadGraphics() {
  graphicsLoaded = true;
  background.fLoadTexture();
  logo.fLoadTexture();
  animation.fLoadTexture();
}

void G_LOADER_SCREEN::fReleaseGraphics() {
  graphicsLoaded = false;
  background.fReleaseTexture();
  logo.fReleaseTexture();
  animation.fReleaseTexture();
}

ZAN::ZS_THREAD* G_LOADER_SCREEN::fStart() {
  ZAN::ZS_THREAD* started = ZAN::ZC_LOADER::fStart();
  animation.fPlay(0.0f);
  // The first frame shows the first splash: it is read while the job
  // begins.
  if (!splashes.empty()) fLoadSplash(splashes.front());
  return started;
}

bool G_LOADER_SCREEN::fJobEnded() {
  if (joined) return true;
  // Asks for the exit code first, so the join happens only after the thread has ended and does not
  // hold up a frame. Without a thread the job counts as not ended.
  if (!thread || thread->fGetExitCode() == ZAN::THREAD_STILL_ACTIVE) return false;
  thread->fJoin();
  joined = true;
  return true;
}

// Blocks until the job returns. It does nothing when no thread was started or it was already
// joined, so the destructor can call it in any state.
void G_LOADER_SCREEN::fStopJob() {
  if (!thread || joined) return;
  thread->fRequestStop();
  thread->fJoin();
  joined = true;
}

void G_LOADER_SCREEN::fUpdate() {
  // Hidden under the splash in full, a picture is read while nothing needs
  // it; otherwise fDraw reads what it draws.
  if (fFirstCoveringSplash() < splashes.size()) fLoadNextPicture();
  animation.fUpdate();
  // Runs before the release below, so a splash whose alpha reaches 0 in this frame gives its
  // texture back in the same frame.
  animators.fUpdate();
  // A splash past its turn and faded out is never drawn again.
  fReleaseFadedSplashes();
  if (!fHasSplashLeft()) {
    // The job fills the windows: they are the main thread's once it ended.
    if (fJobEnded()) fGetWindowManager()->fUpdate();
    return;
  }
  splashTime += ZAN::zcFRAME_DELTA.load(std::memory_order_relaxed);
  if (splashTime >= timePerSplash) fNextSplash();
}

size_t G_LOADER_SCREEN::fFirstCoveringSplash() const {
  if (!backdrop || !backdropOpaque) return splashes.size();
  // The lowest index wins because fDraw paints it last. With splash 0 half faded and splash 1 in
  // full, the result is 1.
  for (size_t index = 0; index < splashes.size(); ++index) {
    if ((splashes[index].color & 0xFF000000) == 0xFF000000) return index;
  }
  return splashes.size();
}

void G_LOADER_SCREEN::fDraw() {
  // A splash in full over an opaque backdrop covers the whole screen: what
  // lies below it would cost a software rasteriser full screens of pixels
  // for nothing.
  const size_t covering = fFirstCoveringSplash();
  const bool covered = covering < splashes.size();
  if (!covered) {
    if (!graphicsLoaded) fLoadGraphics();
    // The windows are painted first and so lie under the loader's own pictures.
    if (!fHasSplashLeft() && fJobEnded()) fGetWindowManager()->fDraw();
    fDrawIfShown(background);
    fDrawIfShown(logo);
    fDrawIfShown(animation);
  }
  // Starts at the covering splash and counts down to 0: with covering at 1 it draws splash 1, then
  // the fading splash 0 over it. Without a covering splash it starts at the last one.
  for (size_t index = covered ? covering + 1 : splashes.size(); index-- > 0;) {
    GG_SPLASH& splash = splashes[index];
    // A faded splash and its backdrop are invisible.
    if ((splash.color & 0xFF000000) == 0) continue;
    fLoadSplash(splash);
    if (!splash.quad) continue;
    if (backdrop) {
      // One backdrop serves all splashes, so it takes the alpha of the splash about to be drawn
      // and fades along with it.
      backdrop->fSetColor((splash.color & 0xFF000000) | 0x00FFFFFF);
      backdrop->fDraw();
    }
    splash.quad->fSetVertexColors(splash.color, splash.color, splash.color, splash.color);
    splash.quad->fDraw();
  }
}

bool G_LOADER_SCREEN::fIsFinished() {
  // The order of the tests matters: fJobEnded joins the thread before fGetProgress reads what the
  // job wrote.
  if (!finished && !fHasSplashLeft() && fJobEnded() && fGetProgress() >= 100) {
    gGame::fStartFade(this, &fStubLoaderFadeOpened);
    // If the fade window did not open, fOnFadeOpened cannot be counted on to set finished, so the
    // screen ends at once.
    if (!fGetWindowManager()->fIsOpen(FADE_WINDOW)) return true;
  }
  return finished;
}

void G_LOADER_SCREEN::fSkipSplash() { fNextSplash(); }

void G_LOADER_SCREEN::fOnFadeOpened() {
  finished = true;
  gGame::fEndFade();
}

// The fade must be started before the index moves on, as it applies to the current splash. The
// next one then shows beneath it for fadeTime seconds while its own time already runs.
void G_LOADER_SCREEN::fNextSplash() {
  splashTime = 0.0f;
  fFadeOutSplash();
  currentSplash += 1;
}

void G_LOADER_SCREEN::fFadeOutSplash() {
  if (!fHasSplashLeft()) return;
  animators.fAdd(ZAN::fCreateBotColorZs(&splashes[currentSplash].color, fadeTime, FADED_SPLASH, 0.0f));
}

}  // namespace game
