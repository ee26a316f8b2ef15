#pragma once

#include <cstdint>

#include "engine/render/vertex.h"

namespace ZAN {

struct ZS_TRANSFORM3;

// A vertex array and a 16-bit index array: the first part of every mesh.
// The geometry does not delete arrays it was given; fAllocate and
// fFreeVertices manage a vertex array of its own.
struct ZS_GEOMETRY {
  ZS_VERTEX* vertices = nullptr;
  int vertexCount = 0;
  uint16_t* indices = nullptr;
  int indexCount = 0;

  ZS_GEOMETRY() = default;
  // Deep copy; a null array stays null. The copy's arrays belong to whoever
  // owns the copy.
  ZS_GEOMETRY(const ZS_GEOMETRY& other);
  ZS_GEOMETRY& operator=(const ZS_GEOMETRY&) = delete;

  void fSet(ZS_VERTEX* newVertices, int newVertexCount, uint16_t* newIndices, int newIndexCount);
  void fSetVertices(ZS_VERTEX* newVertices, int count);
  void fSetIndices(uint16_t* newIndices, int count);
  // Replaces the vertex array by count new opaque white vertices.
  void fAllocate(int count);
  // Deletes the vertex array and leaves the geometry empty.
  void fFreeVertices();

  bool fIsEmpty() const { return vertices == nullptr; }
  int fGetVertexCount() const { return vertexCount; }
  int fGetIndexCount() const { return indexCount; }
  // Null outside 0 .. vertex count - 1.
  ZS_VERTEX* fGetVertex(int index) const;

  void fSetColor(uint32_t argb);
  // The colour of vertex 0; opaque white when there is none.
  uint32_t fGetColor() const;

  void fTranslate(float dx, float dy, float dz);
  // Turns about z, then x, then y; a zero angle is skipped.
  void fRotate(float ax, float ay, float az);
  void fScaleAbout(float cx, float cy, float cz, float sx, float sy, float sz);
  // Adds the position, turns by the rotation, scales about the pivot.
  void fTransform(const ZS_TRANSFORM3& transform);

  void fOffsetUv(float du, float dv);
  void fRotateUv(float angle, float cu, float cv);
  void fScaleUv(float cu, float cv, float su, float sv);
  void fCopyFirstToLast();
};

}  // namespace ZAN
