/*
 * Edits a mesh's vertices in place: each operation loops over the array and changes only the
 * fields it names, so calls add up and their order matters. The loops rely on vertexCount being 0
 * whenever vertices is null, which the copy constructor, the setters and the allocation methods
 * maintain. Code that writes the public fields directly must keep that rule too.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/transform.h"

namespace ZAN {

// Both pointers start null from their member initializers, so a missing or empty source array only
// needs its count set to 0.
ZS_GEOMETRY::ZS_GEOMETRY(const ZS_GEOMETRY& other) : vertexCount(other.vertexCount), indexCount(other.indexCount) {
  if (other.vertices != nullptr && other.vertexCount > 0) {
    vertices = new ZS_VERTEX[other.vertexCount];
    std::copy(other.vertices, other.vertices + other.vertexCount, vertices);
  } else {
    vertexCount = 0;
  }
  if (other.indices != nullptr && other.indexCount > 0) {
    indices = new uint16_t[other.indexCount];
    std::copy(other.indices, other.indices + other.indexCount, indices);
  } else {
    indexCount = 0;
  }
}

void ZS_GEOMETRY::fSet(ZS_VERTEX* newVertices, int newVertexCount, uint16_t* newIndices, int newIndexCount) {
  fSetVertices(newVertices, newVertexCount);
  fSetIndices(newIndices, newIndexCount);
}

// Stores the pointer without copying and without deleting the array held before. An array set here
// must come from new[] if fAllocate or fFreeVertices is called later, as both delete whatever is
// held. A negative count, or a null array with any count, becomes 0.
void ZS_GEOMETRY::fSetVertices(ZS_VERTEX* newVertices, int count) {
  vertices = newVertices;
  vertexCount = newVertices != nullptr ? std::max(count, 0) : 0;
}

void ZS_GEOMETRY::fSetIndices(uint16_t* newIndices, int count) {
  indices = newIndices;
  indexCount = newIndices != nullptr ? std::max(count, 0) : 0;
}

void ZS_GEOMETRY::fAllocate(int count) {
  delete[] vertices;
  // Emptied before the new allocation, so that if new throws, the geometry does not keep a deleted
  // pointer.
  vertices = nullptr;
  vertexCount = 0;
  if (count <= 0) return;
  vertices = new ZS_VERTEX[count];
  vertexCount = count;
}

// The index array and its count are left as they are.
void ZS_GEOMETRY::fFreeVertices() {
  delete[] vertices;
  vertices = nullptr;
  vertexCount = 0;
}

// The pointer leads into the array itself and is dead once the array is replaced or freed.
ZS_VERTEX* ZS_GEOMETRY::fGetVertex(int index) const {
  if (vertices == nullptr || index < 0 || index >= vertexCount) return nullptr;
  return vertices + index;
}

void ZS_GEOMETRY::fSetColor(uint32_t argb) {
  for (int i = 0; i < vertexCount; ++i) vertices[i].fSetColor(argb);
}

uint32_t ZS_GEOMETRY::fGetColor() const {
  return vertexCount > 0 && vertices != nullptr ? vertices[0].color.fToArgb() : ZS_COLOR().fToArgb();
}

void ZS_GEOMETRY::fTranslate(float dx, float dy, float dz) {
  for (int i = 0; i < vertexCount; ++i) {
    vertices[i].x += dx;
    vertices[i].y += dy;
    vertices[i].z += dz;
  }
}

// Angles are in radians and the turns go about the origin. A quarter turn in az takes (x, y) = (1,
// 0) to (0, 1); in ax it takes z towards y, and in ay x towards z.
void ZS_GEOMETRY::fRotate(float ax, float ay, float az) {
  // Turns the pair (a, b) to (c a - s b, s a + c b).
  auto turn = [this](float angle, float ZS_VERTEX::*a, float ZS_VERTEX::*b) {
    if (angle == 0) return;
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    for (int i = 0; i < vertexCount; ++i) {
      ZS_VERTEX& v = vertices[i];
      // Both old values are read first, since the second result needs the first coordinate from
      // before the turn.
      const float first = v.*a;
      const float second = v.*b;
      v.*a = c * first - s * second;
      v.*b = s * first + c * second;
    }
  };
  turn(az, &ZS_VERTEX::x, &ZS_VERTEX::y);
  turn(ax, &ZS_VERTEX::z, &ZS_VERTEX::y);
  turn(ay, &ZS_VERTEX::x, &ZS_VERTEX::z);
}

// The centre stays fixed: with cx = 10 and sx = 2, x = 12 becomes 10 + 2 * 2 = 14. A factor of 0
// flattens that axis onto the centre.
void ZS_GEOMETRY::fScaleAbout(float cx, float cy, float cz, float sx, float sy, float sz) {
  for (int i = 0; i < vertexCount; ++i) {
    ZS_VERTEX& v = vertices[i];
    v.x = cx + sx * (v.x - cx);
    v.y = cy + sy * (v.y - cy);
    v.z = cz + sz * (v.z - cz);
  }
}

// Because the move comes first, the turn swings it around the origin too. A vertex at the origin
// with position (1, 0, 0) and a quarter turn about z ends at (0, 1, 0), and scaling by 2 about a
// zero pivot then gives (0, 2, 0). The pivot is thus a point in the turned space.
void ZS_GEOMETRY::fTransform(const ZS_TRANSFORM3& transform) {
  fTranslate(transform.position.x, transform.position.y, transform.position.z);
  fRotate(transform.rotation.x, transform.rotation.y, transform.rotation.z);
  fScaleAbout(transform.pivot.x, transform.pivot.y, transform.pivot.z, transform.scale.x, transform.scale.y,
              transform.scale.z);
}

void ZS_GEOMETRY::fOffsetUv(float du, float dv) {
  for (int i = 0; i < vertexCount; ++i) {
    vertices[i].u += du;
    vertices[i].v += dv;
  }
}

// Turns about (cu, cv), in radians: around (0.5, 0.5), a quarter turn takes (1, 0.5) to (0.5, 1).
void ZS_GEOMETRY::fRotateUv(float angle, float cu, float cv) {
  if (angle == 0) return;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  for (int i = 0; i < vertexCount; ++i) {
    ZS_VERTEX& v = vertices[i];
    const float du = v.u - cu;
    const float dv = v.v - cv;
    v.u = cu + c * du - s * dv;
    v.v = cv + s * du + c * dv;
  }
}

// Results are not clamped: about 0 with su = 4, u = 1 becomes 4.
void ZS_GEOMETRY::fScaleUv(float cu, float cv, float su, float sv) {
  for (int i = 0; i < vertexCount; ++i) {
    vertices[i].u = cu + su * (vertices[i].u - cu);
    vertices[i].v = cv + sv * (vertices[i].v - cv);
  }
}

// Overwrites the whole last vertex, texture coordinates and colour included: of 5 vertices, number
// 4 becomes a copy of number 0. With fewer than two there is nothing to do.
void ZS_GEOMETRY::fCopyFirstToLast() {
  if (vertexCount > 1) vertices[vertexCount - 1] = vertices[0];
}

}  // namespace ZAN
