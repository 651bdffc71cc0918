/*
 * Holds the longer calculations behind the engine's colours, transforms and smoothed motion. They
 * keep no state of their own: SmoothDamp's velocity belongs to the caller, who passes the same
 * variable at each step.
 */
#include "engine/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "runtime/enum_names.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"black", "#000"},   {"white", "#fff"},     {"red", "#f00"},      {"green", "#008000"},
      {"blue", "#00f"},    {"yellow", "#ff0"},    {"cyan", "#0ff"},     {"magenta", "#f0f"},
      {"grey", "#808080"}, {"orange", "#ffa500"}, {"brown", "#a52a2a"}, {"purple", "#800080"}};
  for (const auto& [name, code] : kNames)
    if (runtime::EqualsIgnoringCase(name, text)) text = code;

  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // The length is now without the '#': 3 or 4 characters mean one digit per channel, 6 or 8 mean
  // two, and 5 or 7 fail the next check.
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Full scale is 1 either way: "f" gives 15/15 and "ff" gives 255/255.
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Bounds Affine::Box(const Bounds& box) const {
  const float halfWidth = (box.max.x - box.min.x) / 2;
  const float halfHeight = (box.max.y - box.min.y) / 2;
  const Vec2 center = Point({box.min.x + halfWidth, box.min.y + halfHeight});
  // Absolute values add up the reach of both axes. A 4 by 2 box turned by 90 degrees reaches 1
  // sideways and 2 upwards.
  const float reachX = std::abs(x.x * halfWidth) + std::abs(y.x * halfHeight);
  const float reachY = std::abs(x.y * halfWidth) + std::abs(y.y * halfHeight);
  return {{center.x - reachX, center.y - reachY}, {center.x + reachX, center.y + reachY}};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes first; it makes the old origin map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  Vec2 offset = current - target;
  const float reach = maxSpeed * smoothTime;
  // Shortening the offset is what limits the speed; the step then heads for a nearer point on the
  // same line.
  if (glm::length(offset) > reach) offset = glm::normalize(offset) * reach;

  const float decay = std::exp(-stiffness * deltaTime);
  const Vec2 drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  const Vec2 next = current - offset + (offset + drift) * decay;
  // A positive product means that the step went past the target, so it stops there with no
  // velocity left.
  if (glm::dot(target - current, next - target) <= 0) return next;
  velocity = Vec2(0);
  return target;
}

}  // namespace engine
