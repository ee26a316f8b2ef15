// Builds the shader programs that reproduce fixed-function drawing and keeps their uniforms
// current. The setters only store values and mark a group of uniforms stale in every variant.
// fPrepareDraw then picks the leanest fragment variant that fits the draw, links it if needed,
// makes it current and sends its stale groups. The variants share one compiled vertex stage.
// fBuild has to run first in a current context, and fDestroy must run while that context still
// lives.
#define GL_GLEXT_PROTOTYPES 1
#include "engine/render/gl/gl_program.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace ZAN {

namespace {

// The attribute locations must match those set in fCreateBuffers. The light count 8 is written out
// here while fLocate and fSend loop to MAX_LIGHTS, so the two must change together. Attenuation of
// (1, 0, 0.25) at distance 2 gives 1 / (1 + 0 + 1) = 0.5. Spot angles are full cone angles, hence
// the halving: with cosines of 0.9 inside and 0.7 outside, a rho of 0.8 and falloff 1 give half
// strength. The small minimums prevent division by zero.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aSize;

uniform mat4 uMatrix;  // world, view and projection, ending in GL clip space
uniform mat4 uWorld;   // world and view: lights are given after the world transform
uniform bool uPointStream;
uniform vec2 uPointRange;
uniform bool uLighting;
uniform bool uSpecularOn;
uniform bool uNormalize;

struct Light {
  int type;  // 1 point, 2 spot, 3 directional
  bool enabled;
  vec4 diffuse;
  vec4 specular;
  vec4 ambient;
  vec3 position;
  vec3 direction;
  float range;
  float falloff;
  vec3 attenuation;
  float theta;
  float phi;
};
uniform Light uLights[8];
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialSpecular;
uniform vec4 uMaterialEmissive;
uniform float uMaterialPower;

out vec4 vColor;
out vec3 vSpecular;
out vec2 vUv;

// The fixed-function lighting equation, per vertex, with the vertex colour
// as the diffuse material. The eye sits at the origin after the world transform.
void light(vec3 position, vec3 normal) {
  vec3 ambient = vec3(0.0);
  vec3 diffuse = vec3(0.0);
  vec3 specular = vec3(0.0);
  vec3 toEye = normalize(-position);
  for (int i = 0; i < 8; ++i) {
    if (!uLights[i].enabled) continue;
    vec3 toLight;
    float attenuation = 1.0;
    if (uLights[i].type == 3) {
      toLight = normalize(-uLights[i].direction);
    } else {
      vec3 offset = uLights[i].position - position;
      float distance = length(offset);
      if (distance > uLights[i].range) continue;
      toLight = offset / max(distance, 1e-6);
      vec3 a = uLights[i].attenuation;
      attenuation = 1.0 / max(a.x + a.y * distance + a.z * distance * distance, 1e-6);
      if (uLights[i].type == 2) {
        float rho = dot(normalize(uLights[i].direction), -toLight);
        float inner = cos(uLights[i].theta * 0.5);
        float outer = cos(uLights[i].phi * 0.5);
        if (rho <= outer) continue;
        if (rho < inner) attenuation *= pow((rho - outer) / max(inner - outer, 1e-6), uLights[i].falloff);
      }
    }
    ambient += attenuation * uLights[i].ambient.rgb;
    float lambert = max(dot(normal, toLight), 0.0);
    diffuse += attenuation * lambert * uLights[i].diffuse.rgb;
    if (uSpecularOn && lambert > 0.0) {
      float highlight = max(dot(normal, normalize(toLight + toEye)), 0.0);
      specular += attenuation * pow(highlight, uMaterialPower) * uLights[i].specular.rgb;
    }
  }
  vColor = vec4(clamp(uMaterialEmissive.rgb + uMaterialAmbient.rgb * ambient + aColor.rgb * diffuse, 0.0, 1.0),
                aColor.a);
  vSpecular = clamp(uMaterialSpecular.rgb * specular, 0.0, 1.0);
}

void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  gl_PointSize = uPointStream ? clamp(aSize, uPointRange.x, uPointRange.y) : 1.0;
  vUv = uPointStream ? vec2(0.0) : aUv;
  vColor = aColor;
  vSpecular = vec3(0.0);
  if (uLighting) {
    vec3 normal = mat3(uWorld) * aNormal;
    if (uNormalize) normal = normalize(normal);
    light((uWorld * vec4(aPosition, 1.0)).xyz, normal);
  }
}
)";

// The whole fragment stage: any texture coordinates, the specular sum.
const char* const WHOLE_FRAGMENT_SHADER = R"(#version 330 core
in vec4 vColor;
in vec3 vSpecular;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform bool uPointSprite;
out vec4 fragColor;
void main() {
  vec2 uv = uPointSprite ? gl_PointCoord : vUv;
  vec4 texel = uTextured ? texture(uTexture, uv) : vec4(1.0);
  fragColor = texel * vColor + vec4(vSpecular, 0.0);
}
)";

// A sprite's pixel: the texel times the vertex colour, nothing else.
const char* const SPRITE_FRAGMENT_SHADER = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// An untextured pixel: the vertex colour.
const char* const FLAT_FRAGMENT_SHADER = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Returns a shader that the caller must delete, or 0 after printing the compiler's log to stderr.
GLuint fCompile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Stores a switch; true when it changed.
bool fChange(bool& stored, bool value) {
  // An unchanged value reports false, so the setters do not mark uniforms stale for nothing.
  if (stored == value) return false;
  stored = value;
  return true;
}

}  // namespace

namespace {

// Links a program of two compiled stages, which stay the caller's; 0 when
// the context cannot run it.
GLuint fLinkStages(GLuint vertex, GLuint fragment) {
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A linked program no longer needs its stages. Detaching them lets the caller delete a stage at
  // once, or link the vertex stage into another variant.
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader program: %s\n", log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// fLink picks the source by variant number, so this order must match the values of WHOLE, SPRITE
// and FLAT.
const char* const FRAGMENT_SHADERS[] = {WHOLE_FRAGMENT_SHADER, SPRITE_FRAGMENT_SHADER, FLAT_FRAGMENT_SHADER};

}  // namespace

// Builds a separate program from the caller's own sources, outside the variants. The caller owns
// the result; 0 means that a stage or the link failed.
uint32_t fLinkGlProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = fCompile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = fCompile(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = vertex != 0 && fragment != 0 ? fLinkStages(vertex, fragment) : 0;
  // Deleting 0 is ignored by GL, so a stage that failed to compile needs no test.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return program;
}

// Each variant is linked when a draw first needs it: the compiler's work
// for the ones the first frames do not draw with stays off the start. The
// sprite's variant, which the first frames draw with, is linked here, and
// with it proof that the context runs the shared vertex stage.
bool ZC_GL_PROGRAM::fBuild() {
  // Resets the records without deleting any program, so fDestroy must have run before a second
  // build in the same context.
  for (ZS_VARIANT& variant : variants) variant = ZS_VARIANT();
  current = -1;
  vertexShader = fCompile(GL_VERTEX_SHADER, VERTEX_SHADER);
  // fDestroy also frees the vertex stage when only the link failed, leaving the object ready for
  // another attempt.
  if (vertexShader == 0 || !fLink(SPRITE)) {
    fDestroy();
    return false;
  }
  return true;
}

// Makes sure a variant is linked. One linked by this call also becomes the current program; one
// linked earlier is left for fPrepareDraw to select.
bool ZC_GL_PROGRAM::fLink(int index) {
  ZS_VARIANT& variant = variants[index];
  if (variant.program != 0) return true;
  // The failure is remembered, so a variant the driver rejects is not compiled again at every
  // draw.
  if (variant.failed) return false;
  GLuint fragment = fCompile(GL_FRAGMENT_SHADER, FRAGMENT_SHADERS[index]);
  variant.program = fragment != 0 ? fLinkStages(vertexShader, fragment) : 0;
  glDeleteShader(fragment);
  if (variant.program == 0) {
    variant.failed = true;
    return false;
  }
  fLocate(variant);
  // glUniform writes to the current program, so the new one has to be in use before its sampler is
  // set.
  glUseProgram(variant.program);
  // Unit 0 is where the device binds its texture. The flat variant has no such uniform: its
  // location is -1, which glUniform ignores.
  glUniform1i(glGetUniformLocation(variant.program, "uTexture"), 0);
  // Records the glUseProgram above; without this, fPrepareDraw could skip a switch that is needed.
  current = index;
  return true;
}

// A uniform that a variant lacks gets location -1, and GL ignores writes to it. That lets fSend
// treat all variants alike, though uPointSprite, for one, exists only in the whole one.
void ZC_GL_PROGRAM::fLocate(ZS_VARIANT& variant) const {
  const GLuint program = variant.program;
  auto at = [&](const std::string& name) { return glGetUniformLocation(program, name.c_str()); };
  variant.matrix = at("uMatrix");
  variant.world = at("uWorld");
  variant.textured = at("uTextured");
  variant.pointSprite = at("uPointSprite");
  variant.pointStream = at("uPointStream");
  variant.pointRange = at("uPointRange");
  variant.lighting = at("uLighting");
  variant.specularOn = at("uSpecularOn");
  variant.normalize = at("uNormalize");
  variant.materialAmbient = at("uMaterialAmbient");
  variant.materialSpecular = at("uMaterialSpecular");
  variant.materialEmissive = at("uMaterialEmissive");
  variant.materialPower = at("uMaterialPower");
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    // GL names each member of a struct array separately, as in uLights[3].type.
    const std::string base = "uLights[" + std::to_string(i) + "].";
    ZS_LIGHT_LOCATIONS& light = variant.lights[i];
    // The list fills the struct in the order its members are declared, so the two orders must
    // agree.
    light = {at(base + "type"),     at(base + "enabled"),   at(base + "diffuse"), at(base + "specular"),
             at(base + "ambient"),  at(base + "position"),  at(base + "direction"), at(base + "range"),
             at(base + "falloff"),  at(base + "attenuation"), at(base + "theta"),   at(base + "phi")};
  }
}

// Works on a partly built object and can be repeated, since names of 0 are skipped and the records
// are reset.
void ZC_GL_PROGRAM::fDestroy() {
  for (ZS_VARIANT& variant : variants) {
    if (variant.program != 0) glDeleteProgram(variant.program);
    variant = ZS_VARIANT();
  }
  if (vertexShader != 0) glDeleteShader(vertexShader);
  vertexShader = 0;
  current = -1;
}

void ZC_GL_PROGRAM::fMarkStale(uint8_t groups) {
  // Each program object holds its own uniform values, so a change is owed to all of them. A
  // variant not in use catches up when a draw next selects it.
  for (ZS_VARIANT& variant : variants) variant.stale |= groups;
}

void ZC_GL_PROGRAM::fSetMatrix(const float* columnMajor) {
  // The 16 floats are copied because the caller's matrix may be a temporary, as it is in the
  // device's fPrepareDraw.
  std::copy(columnMajor, columnMajor + 16, matrix);
  fMarkStale(TRANSFORM);
}
void ZC_GL_PROGRAM::fSetWorld(const float* columnMajor) {
  std::copy(columnMajor, columnMajor + 16, world);
  // Shares its group with the clip matrix, so setting both before a draw leads to one send of the
  // pair.
  fMarkStale(TRANSFORM);
}

void ZC_GL_PROGRAM::fSetTextured(bool on) {
  if (fChange(textured, on)) fMarkStale(SWITCHES);
}
void ZC_GL_PROGRAM::fSetPointStream(bool on) {
  if (fChange(pointStream, on)) fMarkStale(SWITCHES);
}
void ZC_GL_PROGRAM::fSetLighting(bool on) {
  if (fChange(lighting, on)) fMarkStale(SWITCHES);
}
void ZC_GL_PROGRAM::fSetSpecular(bool on) {
  if (fChange(specularOn, on)) fMarkStale(SWITCHES);
}
void ZC_GL_PROGRAM::fSetNormalize(bool on) {
  if (fChange(normalize, on)) fMarkStale(SWITCHES);
}
void ZC_GL_PROGRAM::fSetPointSizeRange(float minimum, float maximum) {
  pointRange[0] = minimum;
  pointRange[1] = maximum;
  fMarkStale(SWITCHES);
}

void ZC_GL_PROGRAM::fSetLight(int index, const ZS_LIGHT& light) {
  // The index is not checked here; the caller must keep it from 0 to below MAX_LIGHTS.
  lights[index] = light;
  fMarkStale(LIGHTS);
}

void ZC_GL_PROGRAM::fEnableLight(int index, bool on) {
  lightOn[index] = on;
  fMarkStale(LIGHTS);
}

void ZC_GL_PROGRAM::fSetMaterial(const ZS_MATERIAL& newMaterial) {
  material = newMaterial;
  fMarkStale(MATERIAL);
}

void ZC_GL_PROGRAM::fPrepareDraw(bool newPointSprite) {
  // Must come before the variant is chosen, since that choice reads the stored switch.
  if (fChange(pointSprite, newPointSprite)) fMarkStale(SWITCHES);
  // Without lighting (or its specular sum) the specular colour is zero.
  int wanted = textured ? SPRITE : FLAT;
  // Only the whole variant reads the point coordinate and the specular colour. A lit, textured
  // draw without specular still fits the sprite variant, because its lighting arrives in the
  // vertex colour.
  if (pointSprite || (lighting && specularOn)) wanted = WHOLE;
  // The whole variant draws any draw's pixels: it stands in for a lean one
  // the context would not link.
  if (!fLink(wanted)) {
    wanted = WHOLE;
    // If the whole variant was wanted from the start, this second try returns at once on its
    // remembered failure.
    if (!fLink(wanted)) return;
  }
  ZS_VARIANT& variant = variants[wanted];
  // fLink may have just made the variant current, in which case no second switch is needed.
  if (wanted != current) {
    glUseProgram(variant.program);
    current = wanted;
  }
  // Sent only after the switch of program, since the uniform calls act on whichever program is in
  // use.
  if (variant.stale != 0) fSend(variant);
}

void ZC_GL_PROGRAM::fSend(ZS_VARIANT& variant) const {
  if (variant.stale & TRANSFORM) {
    // The matrices are stored column by column as GL expects, so no transpose is asked for.
    glUniformMatrix4fv(variant.matrix, 1, GL_FALSE, matrix);
    glUniformMatrix4fv(variant.world, 1, GL_FALSE, world);
  }
  if (variant.stale & SWITCHES) {
    // Booleans go out as integers; GL turns 0 into false and any other value into true.
    glUniform1i(variant.textured, textured);
    glUniform1i(variant.pointSprite, pointSprite);
    glUniform1i(variant.pointStream, pointStream);
    glUniform2f(variant.pointRange, pointRange[0], pointRange[1]);
    glUniform1i(variant.lighting, lighting);
    glUniform1i(variant.specularOn, specularOn);
    glUniform1i(variant.normalize, normalize);
  }
  if (variant.stale & LIGHTS) {
    // One flag covers all the lights, so a change to a single one sends every light again,
    // disabled ones included.
    for (int i = 0; i < MAX_LIGHTS; ++i) {
      const ZS_LIGHT_LOCATIONS& at = variant.lights[i];
      const ZS_LIGHT& light = lights[i];
      glUniform1i(at.enabled, lightOn[i]);
      glUniform1i(at.type, light.type);
      glUniform4fv(at.diffuse, 1, light.diffuse);
      glUniform4fv(at.specular, 1, light.specular);
      glUniform4fv(at.ambient, 1, light.ambient);
      glUniform3fv(at.position, 1, light.position);
      glUniform3fv(at.direction, 1, light.direction);
      glUniform1f(at.range, light.range);
      glUniform1f(at.falloff, light.falloff);
      glUniform3fv(at.attenuation, 1, light.attenuation);
      glUniform1f(at.theta, light.theta);
      glUniform1f(at.phi, light.phi);
    }
  }
  if (variant.stale & MATERIAL) {
    glUniform4fv(variant.materialAmbient, 1, material.ambient);
    glUniform4fv(variant.materialSpecular, 1, material.specular);
    glUniform4fv(variant.materialEmissive, 1, material.emissive);
    glUniform1f(variant.materialPower, material.power);
  }
  // Every group marked was sent above, so the variant now matches the stored values until a setter
  // marks it again.
  variant.stale = 0;
}

}  // namespace ZAN
