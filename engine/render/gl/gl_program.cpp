#define GL_GLEXT_PROTOTYPES 1
#include "engine/render/gl/gl_program.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <string>

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace ZAN {

namespace {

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

const char* const FRAGMENT_SHADER = R"(#version 330 core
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

}  // namespace

uint32_t fLinkGlProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = fCompile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = fCompile(GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex == 0 || fragment == 0) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

bool ZC_GL_PROGRAM::fBuild() {
  program = fLinkGlProgram(VERTEX_SHADER, FRAGMENT_SHADER);
  if (program == 0) return false;
  matrixLocation = fUniform("uMatrix");
  worldLocation = fUniform("uWorld");
  texturedLocation = fUniform("uTextured");
  pointSpriteLocation = fUniform("uPointSprite");
  pointStreamLocation = fUniform("uPointStream");
  pointRangeLocation = fUniform("uPointRange");
  lightingLocation = fUniform("uLighting");
  specularLocation = fUniform("uSpecularOn");
  normalizeLocation = fUniform("uNormalize");
  fUse();
  glUniform1i(fUniform("uTexture"), 0);
  fSetMaterial(ZS_MATERIAL());
  return true;
}

void ZC_GL_PROGRAM::fDestroy() {
  if (program != 0) glDeleteProgram(program);
  program = 0;
}

void ZC_GL_PROGRAM::fUse() const { glUseProgram(program); }

int ZC_GL_PROGRAM::fUniform(const char* name) const { return glGetUniformLocation(program, name); }

void ZC_GL_PROGRAM::fSetMatrix(const float* columnMajor) const {
  glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, columnMajor);
}
void ZC_GL_PROGRAM::fSetWorld(const float* columnMajor) const {
  glUniformMatrix4fv(worldLocation, 1, GL_FALSE, columnMajor);
}
void ZC_GL_PROGRAM::fSetTextured(bool on) const { glUniform1i(texturedLocation, on); }
void ZC_GL_PROGRAM::fSetPointSprite(bool on) const { glUniform1i(pointSpriteLocation, on); }
void ZC_GL_PROGRAM::fSetPointStream(bool on) const { glUniform1i(pointStreamLocation, on); }
void ZC_GL_PROGRAM::fSetPointSizeRange(float minimum, float maximum) const {
  glUniform2f(pointRangeLocation, minimum, maximum);
}
void ZC_GL_PROGRAM::fSetLighting(bool on) const { glUniform1i(lightingLocation, on); }
void ZC_GL_PROGRAM::fSetSpecular(bool on) const { glUniform1i(specularLocation, on); }
void ZC_GL_PROGRAM::fSetNormalize(bool on) const { glUniform1i(normalizeLocation, on); }

void ZC_GL_PROGRAM::fSetLight(int index, const ZS_LIGHT& light) const {
  std::string base = "uLights[" + std::to_string(index) + "].";
  auto at = [&](const char* field) { return fUniform((base + field).c_str()); };
  glUniform1i(at("type"), light.type);
  glUniform4fv(at("diffuse"), 1, light.diffuse);
  glUniform4fv(at("specular"), 1, light.specular);
  glUniform4fv(at("ambient"), 1, light.ambient);
  glUniform3fv(at("position"), 1, light.position);
  glUniform3fv(at("direction"), 1, light.direction);
  glUniform1f(at("range"), light.range);
  glUniform1f(at("falloff"), light.falloff);
  glUniform3fv(at("attenuation"), 1, light.attenuation);
  glUniform1f(at("theta"), light.theta);
  glUniform1f(at("phi"), light.phi);
}

void ZC_GL_PROGRAM::fEnableLight(int index, bool on) const {
  std::string name = "uLights[" + std::to_string(index) + "].enabled";
  glUniform1i(fUniform(name.c_str()), on);
}

void ZC_GL_PROGRAM::fSetMaterial(const ZS_MATERIAL& material) const {
  glUniform4fv(fUniform("uMaterialAmbient"), 1, material.ambient);
  glUniform4fv(fUniform("uMaterialSpecular"), 1, material.specular);
  glUniform4fv(fUniform("uMaterialEmissive"), 1, material.emissive);
  glUniform1f(fUniform("uMaterialPower"), material.power);
}

}  // namespace ZAN
