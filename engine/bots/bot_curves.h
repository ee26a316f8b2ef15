#pragma once

#include <type_traits>
#include <vector>

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// The curve kinds of the curve movers. Each gives its point at t on the
// curve from start to end; fCapture is told the start once it is known.
struct ZS_QUAD_CURVE {
  static constexpr const char* botName = "bot_move_quadbezier";
  ZS_VECTOR3 control;
  void fCapture(const ZS_VECTOR3&, const ZS_VECTOR3&) {}
  ZS_VECTOR3 fAt(const ZS_VECTOR3& start, const ZS_VECTOR3& end, float t) const;
};

struct ZS_CUBIC_CURVE {
  static constexpr const char* botName = "bot_move_cubebezier";
  ZS_VECTOR3 control1;
  ZS_VECTOR3 control2;
  void fCapture(const ZS_VECTOR3&, const ZS_VECTOR3&) {}
  ZS_VECTOR3 fAt(const ZS_VECTOR3& start, const ZS_VECTOR3& end, float t) const;
};

struct ZS_POINT_LIST_CURVE {
  static constexpr const char* botName = "bot_move_bezier";
  std::vector<ZS_VECTOR3> controls;
  std::vector<ZS_VECTOR3> points;  // start, the controls, end
  void fCapture(const ZS_VECTOR3& start, const ZS_VECTOR3& end);
  ZS_VECTOR3 fAt(const ZS_VECTOR3&, const ZS_VECTOR3&, float t) const;
};

// Moves a transform's position along a Bezier curve from where it is when
// the move starts, by adding each frame's displacement along the curve, so
// it composes with other movements of the same transform. The quadratic kind
// stops exactly on the end point in the tick its time runs out; the others
// are not corrected and may follow the curve a little past it.
template <typename CURVE>
class ZT_BOT_MOVE_CURVE : public ZC_BOT {
 public:
  ZT_BOT_MOVE_CURVE(ZS_TRANSFORM3* target, const CURVE& curve, const ZS_VECTOR3& end, float duration, float speed,
                    float delay);

  ZS_TRANSFORM3* target;
  CURVE curve;
  ZS_VECTOR3 end;
  float duration;
  float speed;
  ZS_VECTOR3 start;
  ZS_VECTOR3 chord;
  ZS_VECTOR3 step;  // the last frame's displacement
  float t = 0;
  float remaining = 0;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;

 private:
  static constexpr bool endsOnTarget = std::is_same_v<CURVE, ZS_QUAD_CURVE>;
};

using ZC_BOT_MOVE_QUADBEZIER = ZT_BOT_MOVE_CURVE<ZS_QUAD_CURVE>;
using ZC_BOT_MOVE_CUBEBEZIER = ZT_BOT_MOVE_CURVE<ZS_CUBIC_CURVE>;
using ZC_BOT_MOVE_BEZIER = ZT_BOT_MOVE_CURVE<ZS_POINT_LIST_CURVE>;

extern template class ZT_BOT_MOVE_CURVE<ZS_QUAD_CURVE>;
extern template class ZT_BOT_MOVE_CURVE<ZS_CUBIC_CURVE>;
extern template class ZT_BOT_MOVE_CURVE<ZS_POINT_LIST_CURVE>;

ZC_BOT_MOVE_QUADBEZIER* fCreateBotMoveQuadBezier(ZS_TRANSFORM3* transform, const ZS_VECTOR3& control,
                                                 const ZS_VECTOR3& end, float duration, float speed, float delay);
ZC_BOT_MOVE_CUBEBEZIER* fCreateBotMoveCubeBezier(ZS_TRANSFORM3* transform, const ZS_VECTOR3& control1,
                                                 const ZS_VECTOR3& control2, const ZS_VECTOR3& end, float duration,
                                                 float speed, float delay);
ZC_BOT_MOVE_BEZIER* fCreateBotMoveBezier(ZS_TRANSFORM3* transform, const std::vector<ZS_VECTOR3>& controls,
                                         const ZS_VECTOR3& end, float duration, float speed, float delay);

}  // namespace ZAN
