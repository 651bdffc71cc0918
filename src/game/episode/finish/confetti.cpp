/*
 * Plays a burst of paper whose every moment is computed from the seconds since launch. OnStart
 * makes the pieces, and one tween then has Place set them all for the current time. The random
 * choices are all made in Launch, so Place needs no memory of the step before.
 */
#include "game/episode/finish/confetti.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <stdexcept>

#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "runtime/random.h"
#include "runtime/tween.h"

using namespace engine;
using namespace runtime;

namespace game::episode {
namespace {

constexpr float kSeconds = 4;
// The fade takes the end of the burst, from 4 - 0.8 = 3.2 seconds on.
constexpr float kFadeSeconds = 0.8f;
/// The air takes the launch speed down by a factor of e this many times a second.
constexpr float kDrag = 3.5f;
/// In canvas units.
constexpr float kSway = 28;

}  // namespace

void Confetti::Describe(Settings& setting) {
  setting("Shapes", _shapes);
  setting("Colors", _colors);
  setting("Count", _count);
  // Launch picks from both lists at random, which needs at least one entry in each.
  if (setting.IsReading() && (_shapes.empty() || _colors.empty()))
    throw std::runtime_error("Confetti needs Shapes and Colors");
}

void Confetti::OnStart() {
  while (std::ssize(_pieces) < _count) _pieces.push_back(Launch(_pieces.size()));
  const auto placeAll = [this](float seconds) {
    for (const Piece& piece : _pieces) Place(piece, seconds);
  };
  // Sets the launch positions at once, so that no piece shows where its template lies.
  placeAll(0);
  // The value runs from 0 to kSeconds within kSeconds, so Place can take it as seconds.
  TweenFromTo(Scope(), 0.f, kSeconds, kSeconds, placeAll).OnComplete([this] { GetNode().SetActive(false); });
}

Confetti::Piece Confetti::Launch(size_t index) {
  Random& random = Resolve<Random>();
  const auto pick = [&random](const auto& list) { return list[random.Below(static_cast<int>(list.size()))]; };
  Image& image = Resolve<Instantiator>().Instantiate(*pick(_shapes), &GetNode());
  image.SetColor(pick(_colors));
  // The shapes are hidden, so a copy has to be switched on.
  image.GetNode().SetActive(true);

  // Places, distances and speeds are shares of the rectangle, so the burst fills any screen.
  const Bounds area = GetNode().Rect().LocalBounds();
  // Even pieces start at 0.5 - 0.55 = -0.05 of the width, just outside the left edge, and fly
  // right. Odd ones mirror them from 1.05.
  const float inward = index % 2 == 0 ? 1 : -1;
  return {.image = image,
          .start = area.At({0.5f - inward * 0.55f, 0.2f}),
          .reach = area.Size() * Vec2{inward * random.Between(0.08f, 0.85f), random.Between(0.3f, 1)},
          .fallSpeed = area.Size().y * random.Between(0.14f, 0.26f),
          .scale = random.Between(0.8f, 1.3f),
          .spin = inward * random.Between(2, 5),
          .phase = random.Between(0, 2 * std::numbers::pi_v<float>)};
}

void Confetti::Place(const Piece& piece, float seconds) {
  // The share of the reach covered so far: 0 at launch and about 0.97 after one second.
  const float carried = 1 - std::exp(-kDrag * seconds);
  const float angle = piece.phase + piece.spin * seconds;
  // The fall starts from rest and works up to fallSpeed. After one second it has covered 1 - 0.97
  // / 3.5, about 0.72 of fallSpeed.
  const Vec2 drift(kSway * std::sin(angle), -piece.fallSpeed * (seconds - carried / kDrag));
  Node& node = piece.image->GetNode();
  node.SetLocalPosition(piece.start + piece.reach * carried + drift);
  node.SetLocalRotation(glm::degrees(angle));
  // Squeezing one axis reads as the paper turning over.
  node.SetLocalScale(piece.scale * Vec2(1, 0.65f + 0.35f * std::cos(3 * angle)));
  // Stays at 1 until the fade begins; with 0.4 seconds left it is 0.5.
  piece.image->SetAlpha(std::min(1.f, (kSeconds - seconds) / kFadeSeconds));
}

}  // namespace game::episode
