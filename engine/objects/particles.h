#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/objects/particle_system.h"

namespace ZAN {

// Applies a particle description (an element of any name) to the emitter.
// Without the attribute "texture" nothing changes; with it the emitter
// takes the default texture until its owner loads the named one.
void fReadParticleDescription(ZC_PARTICLE_SYSTEM_EX* emitter, pugi::xml_node element);
// Appends the emitter's description as a child "particles" of the parent.
// The area's position is not written: read back, it is centred on the screen.
void fWriteParticleDescription(const ZC_PARTICLE_SYSTEM_EX* emitter, pugi::xml_node parent,
                               const std::string& textureName);
// The description as the document element of a document of its own.
std::unique_ptr<pugi::xml_document> fMakeParticleDescription(const ZC_PARTICLE_SYSTEM_EX* emitter,
                                                             const std::string& textureName);

// The engine's particle object: an extended emitter and the name of its
// texture, which it takes from the repository and gives back.
class G_PARTICLES {
 public:
  std::string textureName;
  ZC_PARTICLE_SYSTEM_EX emitter;

  G_PARTICLES();
  // Every setting of the source, but no particles and the default texture:
  // the copy loads its own with fLoadTexture.
  G_PARTICLES(const G_PARTICLES& source);
  G_PARTICLES& operator=(const G_PARTICLES&) = delete;
  explicit G_PARTICLES(pugi::xml_node element);
  explicit G_PARTICLES(const std::string& resourceName);
  virtual ~G_PARTICLES();

  // A held texture is given back first, so no reference is lost.
  void fReadXml(pugi::xml_node element);
  // The document element of the resource: 0 when it is missing, else 1.
  int fLoad(const std::string& resourceName);
  // fLoad, keeping a held texture held (released and fetched again).
  int fReload(const std::string& resourceName);
  bool fHasTexture() const;
  void fLoadTexture();
  void fReleaseTexture();
  void fUpdate() { emitter.fUpdate(); }
  void fDraw() { emitter.fDraw(); }
  // The area centre's other coordinate kept (truncated to a whole number).
  void fSetEmitterX(float x);
  void fSetEmitterY(float y);
};

}  // namespace ZAN
