/*
 * Reads and writes emitter descriptions as XML and ties an emitter to a texture from the
 * repository. Reading a description stores only the texture's name and leaves the emitter on the
 * renderer's default texture; fLoadTexture later fetches the named one, and fReleaseTexture gives
 * it back and returns to the default. Whether the emitter's texture differs from the default
 * decides whether something is held, so the texture should change through these methods to keep
 * fetches and releases paired.
 */
#include "engine/objects/particles.h"

#include <cstdio>
#include <cstdlib>

#include "engine/SERVICE/game.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/text/number_text.h"
#include "engine/text/split.h"

namespace ZAN {

namespace {

ZS_TEXTURE* fDefaultTexture() { return zcRENDERER ? zcRENDERER->fGetDefaultTexture() : nullptr; }

// Half the application's resolution in whole pixels.
ZS_VECTOR2 fScreenCentre() {
  // Integer division drops a half pixel; without a game object the centre is (512, 384).
  const ZS_POINT resolution = zcGAME ? zcGAME->resolution : ZS_POINT(1024, 768);
  return {static_cast<float>(resolution.x / 2), static_cast<float>(resolution.y / 2)};
}

ZS_VECTOR3 fReadVector(const char* text) {
  ZS_VECTOR2 v;
  v.fParse(text);
  return {v.x, v.y, 0.0f};
}

void fReadArea(ZC_PARTICLE_SYSTEM_EX* emitter, const char* text) {
  const std::vector<std::string> pieces = fSplit(text, ' ', true);
  // A text of no piece at all names no area.
  if (pieces.empty()) return;
  const ZS_VECTOR2 centre = fScreenCentre();
  const float first = std::strtof(pieces[0].c_str(), nullptr);
  // One number is a circle's radius, two are a rectangle's width and height. On a 1024 x 768
  // screen "200 100" covers x from 412 to 612 and y from 334 to 434.
  if (pieces.size() == 1) {
    emitter->fSetAreaCircle(centre.x, centre.y, first);
  } else {
    emitter->fSetAreaRect(centre.x, centre.y, first, std::strtof(pieces[1].c_str(), nullptr));
  }
}

void fAppendText(pugi::xml_node parent, const char* name, const char* text) {
  parent.append_child(name).text().set(text);
}

void fAppendFloat(pugi::xml_node parent, const char* name, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  fAppendText(parent, name, text);
}

void fAppendColor(pugi::xml_node parent, const char* name, const ZS_COLOR_F& color) {
  char text[16];
  // Leading zeros are not written, so a colour with alpha 0 gives fewer than eight digits.
  std::snprintf(text, sizeof text, "%x", color.fToArgb());
  fAppendText(parent, name, text);
}

}  // namespace

void fReadParticleDescription(ZC_PARTICLE_SYSTEM_EX* emitter, pugi::xml_node element) {
  // The texture attribute marks a valid description: without it the emitter is left entirely
  // unchanged.
  if (emitter == nullptr || !element.attribute("texture")) return;
  emitter->fSetTexture(fDefaultTexture());
  // Each setting is touched only if it is present, so an absent one keeps the value the emitter
  // already had.
  if (pugi::xml_attribute a = element.attribute("multiply")) emitter->renderState.additive = a.as_bool();
  if (pugi::xml_attribute a = element.attribute("maxCount")) emitter->maxCount = a.as_int();
  if (pugi::xml_attribute a = element.attribute("spreadAngle")) emitter->spread = a.as_float();
  if (pugi::xml_attribute a = element.attribute("frequency")) emitter->fSetFrequency(a.as_float());
  if (pugi::xml_attribute a = element.attribute("gravity")) emitter->gravity = fReadVector(a.value());
  if (pugi::xml_attribute a = element.attribute("area")) fReadArea(emitter, a.value());

  // Lifetime goes into the template and so affects only particles born later; velocity goes to the
  // emitter, because fEmit derives each particle's velocity from there.
  if (pugi::xml_node c = element.child("lifetime")) emitter->particleTemplate.lifetime = c.text().as_float();
  if (pugi::xml_node c = element.child("velocity")) emitter->velocity = fReadVector(c.text().as_string());
  if (pugi::xml_node c = element.child("tangent")) emitter->tangent = c.text().as_float();
  if (pugi::xml_node c = element.child("radial")) emitter->radial = c.text().as_float();
  if (pugi::xml_node c = element.child("startSize")) emitter->startSize = c.text().as_float();
  if (pugi::xml_node c = element.child("endSize")) emitter->endSize = c.text().as_float();
  if (pugi::xml_node c = element.child("startColor")) emitter->startColor = ZS_COLOR_F(fHexToUInt(c.text().as_string()));
  if (pugi::xml_node c = element.child("averColor")) emitter->averColor = ZS_COLOR_F(fHexToUInt(c.text().as_string()));
  if (pugi::xml_node c = element.child("endColor")) emitter->endColor = ZS_COLOR_F(fHexToUInt(c.text().as_string()));
}

void fWriteParticleDescription(const ZC_PARTICLE_SYSTEM_EX* emitter, pugi::xml_node parent,
                               const std::string& textureName) {
  if (emitter == nullptr) return;
  pugi::xml_node out = parent.append_child("particles");
  out.append_attribute("texture").set_value(textureName.c_str());
  // Written whole: the reader takes a fractional frequency as it stands.
  out.append_attribute("frequency").set_value(emitter->frequency);
  // Only x and y are written; the reader sets z to 0.
  out.append_attribute("gravity").set_value(ZS_VECTOR2(emitter->gravity.x, emitter->gravity.y).fToString());
  out.append_attribute("maxCount").set_value(emitter->maxCount);
  out.append_attribute("multiply").set_value(emitter->renderState.additive != 0);
  out.append_attribute("spreadAngle").set_value(emitter->spread);
  // The longest float needs 47 characters here: a sign, 39 digits, the point and 6 decimals. Two
  // of them with a space and the terminator fill 96 exactly.
  char area[96];
  if (emitter->fIsAreaRect()) {
    // The area's size is saved but not its position: reading it back centres the area on the
    // screen.
    std::snprintf(area, sizeof area, "%f %f", static_cast<double>(emitter->fGetAreaX1() - emitter->fGetAreaX0()),
                  static_cast<double>(emitter->fGetAreaY1() - emitter->fGetAreaY0()));
  } else {
    std::snprintf(area, sizeof area, "%f", static_cast<double>(emitter->fGetAreaRadius()));
  }
  out.append_attribute("area").set_value(area);

  fAppendFloat(out, "lifetime", emitter->particleTemplate.lifetime);
  fAppendText(out, "velocity", ZS_VECTOR2(emitter->velocity.x, emitter->velocity.y).fToString());
  fAppendFloat(out, "tangent", emitter->tangent);
  fAppendFloat(out, "radial", emitter->radial);
  fAppendFloat(out, "startSize", emitter->startSize);
  fAppendFloat(out, "endSize", emitter->endSize);
  fAppendColor(out, "startColor", emitter->startColor);
  fAppendColor(out, "averColor", emitter->averColor);
  fAppendColor(out, "endColor", emitter->endColor);
}

std::unique_ptr<pugi::xml_document> fMakeParticleDescription(const ZC_PARTICLE_SYSTEM_EX* emitter,
                                                             const std::string& textureName) {
  auto document = std::make_unique<pugi::xml_document>();
  // The document itself is the parent, so the description becomes its root element; a null emitter
  // leaves the document empty.
  fWriteParticleDescription(emitter, *document, textureName);
  return document;
}

// Starting on the default texture means nothing is held yet, which fHasTexture relies on.
G_PARTICLES::G_PARTICLES() : emitter(fDefaultTexture(), nullptr) {}

G_PARTICLES::G_PARTICLES(const G_PARTICLES& source) : textureName(source.textureName), emitter(source.emitter) {
  // The copied emitter still points at the source's texture. Going back to the default keeps both
  // objects from releasing one fetch; the copy needs its own fLoadTexture call.
  emitter.fSetTexture(fDefaultTexture());
}

G_PARTICLES::G_PARTICLES(pugi::xml_node element) : G_PARTICLES() { fReadXml(element); }

G_PARTICLES::G_PARTICLES(const std::string& resourceName) : G_PARTICLES() { fLoad(resourceName); }

G_PARTICLES::~G_PARTICLES() { fReleaseTexture(); }

void G_PARTICLES::fReadXml(pugi::xml_node element) {
  // The description resets the texture to the default one: give a held
  // texture back first.
  if (element.attribute("texture")) fReleaseTexture();
  fReadParticleDescription(&emitter, element);
  textureName = element.attribute("texture").as_string();
}

int G_PARTICLES::fLoad(const std::string& resourceName) {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(resourceName) : nullptr;
  if (document == nullptr) return 0;
  fReadXml(document->document_element());
  // By now the texture name has been copied into a member, so nothing read from the document is
  // needed after its release.
  zcAPP_REPOSITORY->fReleaseXml(document);
  return 1;
}

int G_PARTICLES::fReload(const std::string& resourceName) {
  if (!fHasTexture()) return fLoad(resourceName);
  // The old texture goes back before the description is read, and the new name is then fetched. If
  // the description cannot be found, the old name is still set and its texture is fetched again,
  // while the result is 0.
  fReleaseTexture();
  const int result = fLoad(resourceName);
  fLoadTexture();
  return result;
}

bool G_PARTICLES::fHasTexture() const { return emitter.texture != nullptr && emitter.texture != fDefaultTexture(); }

void G_PARTICLES::fLoadTexture() {
  // Fetching over a held texture would drop the pointer that has to be released, so a second call
  // does nothing.
  if (fHasTexture() || textureName.empty() || zcAPP_REPOSITORY == nullptr) return;
  emitter.fSetTexture(zcAPP_REPOSITORY->fGetTexture(textureName));
}

void G_PARTICLES::fReleaseTexture() {
  if (!fHasTexture()) return;
  if (zcAPP_REPOSITORY != nullptr) zcAPP_REPOSITORY->fReleaseTexture(emitter.texture);
  // Returning to the default makes a repeated release, such as the destructor's, do nothing.
  emitter.fSetTexture(fDefaultTexture());
}

void G_PARTICLES::fSetEmitterX(float x) {
  // The given x is kept exact while the other coordinate loses its fraction: a centre y of 120.7
  // becomes 120.
  emitter.fSetAreaCentre(x, static_cast<float>(static_cast<int>(emitter.fGetAreaCentre().y)));
}

void G_PARTICLES::fSetEmitterY(float y) {
  emitter.fSetAreaCentre(static_cast<float>(static_cast<int>(emitter.fGetAreaCentre().x)), y);
}

}  // namespace ZAN
