/*
 * Moves a transform along quadratic, cubic or point-list Bezier curves with one template. fCapture
 * reads the start position, passes it to the curve and settles the timing; each fStep then adds
 * the difference between two curve points to the position. The curve must have been captured
 * before the first step, since start, duration and the point list depend on it.
 */
#include "engine/bots/bot_curves.h"

#include "engine/math/geometry.h"

namespace ZAN {

ZS_VECTOR3 ZS_QUAD_CURVE::fAt(const ZS_VECTOR3& start, const ZS_VECTOR3& end, float t) const {
  return fBezierQuadVector3(start, control, end, t);
}

ZS_VECTOR3 ZS_CUBIC_CURVE::fAt(const ZS_VECTOR3& start, const ZS_VECTOR3& end, float t) const {
  return fBezierCubicVector3(start, control1, control2, end, t);
}

// Rebuilds the list from scratch, so a repeated capture does not pile up points. Two controls give
// four points. fAt reads only this list and ignores the ends it is passed.
void ZS_POINT_LIST_CURVE::fCapture(const ZS_VECTOR3& start, const ZS_VECTOR3& end) {
  points.clear();
  points.push_back(start);
  points.insert(points.end(), controls.begin(), controls.end());
  points.push_back(end);
}

ZS_VECTOR3 ZS_POINT_LIST_CURVE::fAt(const ZS_VECTOR3&, const ZS_VECTOR3&, float t) const {
  return fBezierVector3List(points, t);
}

template <typename CURVE>
ZT_BOT_MOVE_CURVE<CURVE>::ZT_BOT_MOVE_CURVE(ZS_TRANSFORM3* target, const CURVE& curve, const ZS_VECTOR3& end,
                                            float duration, float speed, float delay)
    : ZC_BOT(CURVE::botName, delay), target(target), curve(curve), end(end), duration(duration), speed(speed) {
  if (delay == 0) fCapture();
}

template <typename CURVE>
void ZT_BOT_MOVE_CURVE<CURVE>::fCapture() {
  start = target->position;
  chord = end - start;
  curve.fCapture(start, end);
  // The timing goes by the straight distance, not the length of the curve.
  fResolveTiming(duration, speed, chord.fLength());
  remaining = duration;
}

template <typename CURVE>
int ZT_BOT_MOVE_CURVE<CURVE>::fStep(float delta) {
  if constexpr (endsOnTarget) {
    // Taking the time off first makes the tick that uses it up go to fEnd, which places the end
    // point, instead of moving once more.
    if (remaining > 0) remaining -= delta;
  }
  if (remaining > 0) {
    const float next = t + delta / duration;
    step = curve.fAt(start, end, next) - curve.fAt(start, end, t);
    target->position += step;
    t = next;
    // Here the time comes off after the move, so t can pass 1: with a duration of 1 and frames of
    // 0.3 it reaches 1.2 on the fourth step.
    if constexpr (!endsOnTarget) remaining -= delta;
    return 0;
  }
  return fEnd();
}

template <typename CURVE>
bool ZT_BOT_MOVE_CURVE<CURVE>::fSettle() {
  remaining = 0;
  // MSG_FINISH also comes through here: the quadratic kind jumps to its end, while the others stay
  // where they are.
  if constexpr (endsOnTarget) target->position = end;
  return true;
}

// The template's members are defined only in this source, so a new curve kind needs a line here
// and its extern twin in the header.
template class ZT_BOT_MOVE_CURVE<ZS_QUAD_CURVE>;
template class ZT_BOT_MOVE_CURVE<ZS_CUBIC_CURVE>;
template class ZT_BOT_MOVE_CURVE<ZS_POINT_LIST_CURVE>;

ZC_BOT_MOVE_QUADBEZIER* fCreateBotMoveQuadBezier(ZS_TRANSFORM3* transform, const ZS_VECTOR3& control,
                                                 const ZS_VECTOR3& end, float duration, float speed, float delay) {
  return new ZC_BOT_MOVE_QUADBEZIER(transform, ZS_QUAD_CURVE{control}, end, duration, speed, delay);
}

ZC_BOT_MOVE_CUBEBEZIER* fCreateBotMoveCubeBezier(ZS_TRANSFORM3* transform, const ZS_VECTOR3& control1,
                                                 const ZS_VECTOR3& control2, const ZS_VECTOR3& end, float duration,
                                                 float speed, float delay) {
  return new ZC_BOT_MOVE_CUBEBEZIER(transform, ZS_CUBIC_CURVE{control1, control2}, end, duration, speed, delay);
}

ZC_BOT_MOVE_BEZIER* fCreateBotMoveBezier(ZS_TRANSFORM3* transform, const std::vector<ZS_VECTOR3>& controls,
                                         const ZS_VECTOR3& end, float duration, float speed, float delay) {
  return new ZC_BOT_MOVE_BEZIER(transform, ZS_POINT_LIST_CURVE{controls, {}}, end, duration, speed, delay);
}

}  // namespace ZAN
