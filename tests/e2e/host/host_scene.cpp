/*
 * Builds a small scene from an XML description, draws it, and gives its resources back through the
 * repository. The constructor mounts both sources before it looks anything up, then makes the
 * sprites, the text and the sound, and reports what it got. Drawing uses only what loading left
 * behind, so a scene that failed to load draws nothing. The release check needs the sound still
 * held, so it must run before the destructor.
 */
#include "e2e/host/host_scene.h"

#include <pugixml.hpp>

#include <cstdio>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/audio/sound.h"
#include "engine/objects/bitmap_font.h"
#include "engine/objects/font_list.h"
#include "engine/objects/sprite.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"
#include "engine/text/narrow_wide.h"

namespace ZAN {

namespace {

int fReferences(const void* object) {
  // The -1 keeps an object without an entry apart from an entry that has 0 references.
  const ZS_RESOURCE* entry = zcAPP_REPOSITORY->fFindEntryByObject(object);
  return entry ? entry->references : -1;
}

}  // namespace

ZC_HOST_SCENE::ZC_HOST_SCENE(const std::string& password) {
  zcAPP_REPOSITORY->fMount("scene", "");
  zcAPP_REPOSITORY->fMount("pack.zip", password.c_str());
  scene = zcAPP_REPOSITORY->fGetXml("scene scene.xml");
  // The early return leaves the sprites empty and the font and sound null, which drawing and the
  // destructor allow for.
  if (!scene) {
    std::printf("init no-scene\n");
    return;
  }
  bool textured = true;
  for (pugi::xml_node element : scene->child("scene").children("SPRITE")) {
    sprites.push_back(std::make_unique<G_SPRITE>(element));
    sprites.back()->fLoadTexture();
    // One sprite without a texture turns the result to 0 for the whole scene; later sprites can't
    // turn it back.
    textured = textured && sprites.back()->fHasTexture();
  }
  // Must come before the init line, which reads the glyph count from the font found here.
  fLoadText(*scene);
  const char* soundName = scene->child("scene").child("sound").attribute("name").value();
  sound = zcAPP_REPOSITORY->fGetSound(soundName, 2, false);
  // Without a sound device there is no sound to play.
  if (sound) sound->fPlay();
  const bool playing = sound && sound->fIsUnderWay();
  std::printf("init sprites=%zu textured=%d glyphs=%d sound=%s\n", sprites.size(), textured ? 1 : 0,
              font ? font->fGetGlyphCount() : 0, playing ? "playing" : "none");
}

void ZC_HOST_SCENE::fLoadText(const pugi::xml_document& document) {
  const pugi::xml_node line = document.child("scene").child("text");
  fonts = std::make_unique<ZC_FONT_LIST>();
  fonts->fLoad(line.attribute("fonts").value());
  // Null when the list has no such font; the text line is then not printed and nothing is written
  // on screen.
  font = fonts->fFind(line.attribute("font").value());
  // Wide, as the game's texts are.
  text = fWidenString(line.text().as_string());
  textX = line.attribute("x").as_int();
  textY = line.attribute("y").as_int();
  if (font) std::printf("text %d %d %d %d\n", textX, textY, font->fGetLineWidthW(text.c_str()), font->fGetLineHeight());
}

ZC_HOST_SCENE::~ZC_HOST_SCENE() {
  if (fonts) fonts->fReleaseTextures();
  // Cleared by hand because members are destroyed after this body, which would be too late for the
  // collect below.
  sprites.clear();
  if (sound) zcAPP_REPOSITORY->fReleaseSound(sound);
  if (scene) zcAPP_REPOSITORY->fReleaseXml(scene);
  // Released objects stay loaded until a collect; the repository's own end
  // does not give them back.
  zcAPP_REPOSITORY->fCollect();
}

void ZC_HOST_SCENE::fDraw() {
  // Sprites go in file order and the text last, so later ones cover earlier ones where they
  // overlap.
  for (const std::unique_ptr<G_SPRITE>& sprite : sprites) sprite->fDraw();
  if (font) font->fDrawTextW(textX, textY, text.c_str());
}

void ZC_HOST_SCENE::fCheckReleaseByKind() {
  // Something no entry holds: the slot leaves it alone.
  const int stranger = 0;
  struct ZS_HANDED {
    const char* kind;
    const void* object;
  };
  // The sound is the one the constructor fetched; it is null without a device, and the loop then
  // skips it.
  const ZS_HANDED handed[] = {
      {"xml", zcAPP_REPOSITORY->fGetXml("scene scene.xml")},
      {"texture", zcAPP_REPOSITORY->fGetTexture("scene marker.png")},
      {"data", zcAPP_REPOSITORY->fGetBytes("scene notes.txt")},
      {"sound", sound},
      {"unknown", &stranger},
  };
  for (const ZS_HANDED& object : handed) {
    if (!object.object) continue;
    const int before = fReferences(object.object);
    // Fired between two readings of the count, so the printed pair shows what the slot did. For
    // the stranger both are -1.
    fFire(zcON_RELEASE_OBJECT, const_cast<void*>(object.object));
    std::printf("release %s %d %d\n", object.kind, before, fReferences(object.object));
  }
}

}  // namespace ZAN
