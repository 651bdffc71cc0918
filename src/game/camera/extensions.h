#pragma once

#include "engine/math.h"

// Copies of a vector with one component replaced or increased.
namespace game::camera {

constexpr engine::Vec2 WithX(engine::Vec2 v, float x) { return {x, v.y}; }
constexpr engine::Vec2 WithY(engine::Vec2 v, float y) { return {v.x, y}; }
constexpr engine::Vec2 AddX(engine::Vec2 v, float x) { return {v.x + x, v.y}; }
constexpr engine::Vec2 AddY(engine::Vec2 v, float y) { return {v.x, v.y + y}; }

}  // namespace game::camera
