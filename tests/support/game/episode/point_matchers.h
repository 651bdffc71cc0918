/*
 * Lets gMock assertions compare 2D points by distance, since computed coordinates seldom match
 * exactly; a distance equal to the limit still matches.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/math.h"

namespace support {

MATCHER_P2(IsWithin, distance, point, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << "), not (" << point.x << ", " << point.y << ")";
  return glm::distance(arg, point) <= distance;
}

inline auto IsAt(engine::Vec2 point) { return IsWithin(0.01f, point); }

}  // namespace support
