/*
 * Runs a window described by an XML element: it reads the settings, builds the background and
 * widgets, and passes input, updates and drawing on to them. Widget clicks become calls to
 * fOnCommand, and a click on release also reaches the sound hook and the command callback. While
 * inTransition is set, keys are swallowed and an unforced unload is put off. Subclasses add
 * behaviour through the fOn... hooks, and outside code through one callback slot per event type.
 */
#include "engine/windows/window.h"

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_layout.h"
#include "engine/math/value_text.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/sprite.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"

namespace ZAN {

namespace {

// The finish callbacks are plain functions with a void pointer, so these two turn that pointer
// back into the window and call its method.
int fOpenFinishedStub(void* window) { return static_cast<G_WINDOW*>(window)->fOnOpenFinished(); }
int fCloseFinishedStub(void* window) { return static_cast<G_WINDOW*>(window)->fOnCloseFinished(); }

}  // namespace

G_WINDOW::G_WINDOW(pugi::xml_node root)
    : gui(std::make_unique<ZC_GUI_CONTAINER>()),
      windowTransform(std::make_unique<ZS_TRANSFORM3_AUTO>()),
      closeFinished(&fCloseFinishedStub, "", this),
      openFinished(&fOpenFinishedStub, "", this) {
  // Makes the widget tree follow the window's transform, so moving the window carries its widgets
  // along.
  gui->fGetRoot()->fGetTransform()->parent = windowTransform.get();
  fReadAttributes(root);
  if (pugi::xml_node element = root.child("background")) fReadBackground(element);
  if (pugi::xml_node element = root.child("GUI")) fLoadGuiLayout(gui.get(), element, nullptr);
  fReadPosition(root);
  if (pugi::xml_node element = root.child("sounds")) fReadSounds(element);
  // Comes last, once the show kinds and the base position have been read.
  fComputeTransitionPositions();
}

G_WINDOW::~G_WINDOW() { animators.fDeleteAll(); }

void G_WINDOW::fReadAttributes(pugi::xml_node root) {
  if (pugi::xml_attribute a = root.attribute("_name")) name = a.as_string();
  // The kinds are read before the times because a momental kind makes its time attribute ignored.
  if (pugi::xml_attribute a = root.attribute("_typeOpen")) openKind = fParseShowKind(a.as_string());
  if (pugi::xml_attribute a = root.attribute("_typeClose")) closeKind = fParseShowKind(a.as_string());
  if (pugi::xml_attribute a = root.attribute("_typePos")) positionKind = fParsePositionKind(a.as_string());
  // The show time stands for both times unless a hide time follows.
  if (pugi::xml_attribute a = root.attribute("_timeShow"); a && openKind != SH_MOMENTAL) {
    // A _timeShow of 0.5 alone sets both times to 0.5; adding a _timeHide of 0.2 changes only the
    // hide time, provided closing is not momental.
    showTime = hideTime = a.as_float();
  }
  if (pugi::xml_attribute a = root.attribute("_timeHide"); a && closeKind != SH_MOMENTAL) hideTime = a.as_float();
  if (pugi::xml_attribute a = root.attribute("_delayHide")) hideDelay = a.as_float();
  if (pugi::xml_attribute a = root.attribute("_delayShow")) showDelay = a.as_float();
  if (pugi::xml_attribute a = root.attribute("_modal")) modal = a.as_bool();
  if (pugi::xml_attribute a = root.attribute("layer")) layer = a.as_uint();
}

void G_WINDOW::fReadBackground(pugi::xml_node element) {
  background = std::make_unique<G_SPRITE>(std::string(element.child_value()));
  startColor.fParse(element.attribute("START_COLOR").as_string());
  endColor.fParse(element.attribute("END_COLOR").as_string());
  if (pugi::xml_attribute a = element.attribute("SIZE")) {
    int size[2] = {0, 0};
    fReadIntTokens(a.as_string(), size, 2);
    background->fSetSize(static_cast<float>(size[0]), static_cast<float>(size[1]));
  }
  background->fSetColor(startColor);
  background->fSetPosition(static_cast<float>(zcAUTO_WIDTH / 2), static_cast<float>(zcAUTO_HEIGHT / 2), 0.0f);
  background->fSetHotSpot(HS_MID, 0.0f, 0.0f);
}

void G_WINDOW::fReadPosition(pugi::xml_node root) {
  // A window in the middle of the screen ignores _position and leaves basePosition untouched.
  if (positionKind == POS_MIDDLE_SCREEN) return;
  float position[2] = {0.0f, 0.0f};
  fReadFloatTokens(root.attribute("_position").as_string(nullptr), position, 2);
  if (positionKind == POS_IN_PIX) {
    basePosition.fSetPosition(position[0], position[1], 0.0f);
  } else {
    basePosition.fSetAuto(position[0], position[1]);
  }
}

void G_WINDOW::fReadSounds(pugi::xml_node element) {
  pugi::xml_node item = element.child("item");
  // Text and comments between the items are no items.
  for (; item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    sounds[item.attribute("id").as_int()] = item.attribute("sound").as_string();
  }
}

void G_WINDOW::fDraw() {
  // Drawn back to front: background, widgets, then whatever the subclass puts on top.
  if (background) background->fDraw();
  gui->fDraw();
  fOnDrawOver();
}

int G_WINDOW::fOnKeyDown(int) {
  // Answering RC_STOP rather than RC_NOTHING reports the key as taken, so widgets get no presses
  // while the window is moving in or out.
  if (inTransition) return RC_STOP;
  const ZS_GUI_EVENT_RECORD* record = gui->fOnKeyDown();
  if (!record) return RC_NOTHING;
  if (record->event == GE_CLICK) fOnCommand(static_cast<int>(record->id));
  return RC_OK;
}

int G_WINDOW::fOnKeyUp(int) {
  if (inTransition) return RC_STOP;
  const ZS_GUI_EVENT_RECORD* record = gui->fOnKeyUp();
  if (!record) return RC_NOTHING;
  // Copied out first: the command may rebuild the tree the record lives in.
  const int id = static_cast<int>(record->id);
  if (record->event == GE_CLICK) {
    // The hook runs before the command and gets an empty name when the id has no sound.
    if (soundHook) soundHook(fGetSoundName(id));
    fOnCommand(id);
    if (commandFunction) commandFunction(commandData, id);
  }
  return RC_OK;
}

int G_WINDOW::fOnMouseMove() { return gui->fOnMouseMove() ? RC_OK : RC_NOTHING; }

int G_WINDOW::fUpdate() {
  if (closed) return 0;
  animators.fUpdate();
  gui->fUpdate();
  // Tested again because the window may have closed during the two updates; fOnUpdate must not run
  // after that.
  if (closed) return 0;
  fOnUpdate();
  return 2;
}

void G_WINDOW::fLoad() {
  if (loaded) return;
  // Set before the loading starts, so a nested fLoad call from fOnLoad returns at once.
  loaded = true;
  gui->fLoadResources();
  if (background) background->fLoadTexture();
  fOnLoad();
}

void G_WINDOW::fUnload(bool force) {
  if (!loaded) return;
  if (inTransition && !force) {
    // A window in transition is still being drawn and needs its resources, so the request is only
    // remembered. With force the unload goes ahead at once.
    unloadPending = true;
    return;
  }
  unloadPending = false;
  loaded = false;
  gui->fReleaseResources();
  if (background) background->fReleaseTexture();
  fOnUnload();
  // Comes after the releases, so that what this window has just given up can be collected too.
  if (zcAPP_REPOSITORY) zcAPP_REPOSITORY->fCollect();
}

void G_WINDOW::fActivate() {
  active = true;
  // Lets the widgets react to where the pointer already is, without waiting for it to move.
  fOnMouseMove();
  fOnActivate();
  fFire(WCB_ACTIVATED);
}

void G_WINDOW::fDeactivate() {
  active = false;
  fOnDeactivate();
  fFire(WCB_DEACTIVATED);
}

void G_WINDOW::fSetCallback(int type, void* data, ZT_WINDOW_CALLBACK function) {
  // The range check keeps type a valid index into slots. WCB_COMMAND is left out because its
  // callback also takes an id and has its own setter.
  if (type < WCB_OPEN_BEGIN || type >= WCB_COMMAND) return;
  slots[static_cast<size_t>(type)] = {data, function};
}

void G_WINDOW::fSetCommandCallback(int type, void* data, ZT_WINDOW_COMMAND_CALLBACK function) {
  if (type != WCB_COMMAND) return;
  commandData = data;
  commandFunction = function;
}

// The conditional yields the member itself, so the assignment writes to whichever delay was
// chosen.
void G_WINDOW::fSetDelay(bool show, float seconds) { (show ? showDelay : hideDelay) = seconds; }

std::string G_WINDOW::fGetSoundName(int id) const {
  // Uses find because operator[] would insert an entry and cannot be called in a const method.
  const auto found = sounds.find(id);
  return found != sounds.end() ? found->second : std::string();
}

void G_WINDOW::fFire(ZS_WINDOW_CALLBACK_TYPE type) const {
  const ZS_SLOT& slot = slots[static_cast<size_t>(type)];
  if (slot.function) slot.function(slot.data);
}

void G_WINDOW::fNoteMissingWidget(int id) const {
  // The recording test comes first so that the text is not built when nobody is collecting misses.
  if (fIsRecordingMisses()) fRecordMiss(ZE_MISS::WIDGET, name + " widget " + std::to_string(id));
}

}  // namespace ZAN
