/*
 * Places props in a world where y grows upwards and a larger depth lies further back, and answers
 * questions about the result. A Piece maps its prop's own bounds, samples and outline to the world
 * through one transform, and Stage builds on those answers to test footing, overlap, taps and
 * drawing order. Overlap is measured by counting sample points, so the shares are estimates.
 */
#include "content/episodes/stage.h"

#include <algorithm>
#include <glm/common.hpp>

namespace content {
namespace {

using glm::vec2;

/// Behind anything that stands. Flat pieces share it, so they lie in the order they were put down.
constexpr float kFloorDepth = 1000;

vec2 Stretch(const Piece& piece) { return {piece.flip ? -piece.scale : piece.scale, piece.scale}; }

// The order is stretch, turn, then shift; Piece::Covers undoes it in reverse, so the two must
// change together.
vec2 ToWorld(const Piece& piece, vec2 point) {
  const vec2 stretched = point * Stretch(piece);
  return piece.centre + (piece.turn == 0 ? stretched : Turned(stretched, piece.turn));
}

}  // namespace

Piece Piece::At(const Prop& prop, vec2 spot, float scale, bool flip) {
  Piece piece;
  piece.prop = &prop;
  piece.scale = scale;
  piece.flip = flip;
  // Lifts a standing prop so that its lowest edge meets the spot: with low.y at -0.5 and scale 2
  // the centre goes 1 above it.
  piece.centre = prop.flat ? spot : spot - vec2(0, prop.bounds.low.y * scale);
  piece.depth = prop.flat ? kFloorDepth : spot.y;
  return piece;
}

// Two neighbouring corners are enough, as the other two mirror them about the middle. A 2 by 1 box
// given a quarter turn has half extents 0.5 and 1, so it becomes 1 by 2.
Box Piece::Bounds() const {
  const auto [low, high] = prop->bounds;
  const vec2 middle = ToWorld(*this, prop->bounds.Centre());
  const vec2 rising = ToWorld(*this, high) - middle;
  const vec2 falling = ToWorld(*this, {high.x, low.y}) - middle;
  return Box::Around(middle, 2.f * glm::max(glm::abs(rising), glm::abs(falling)));
}

bool Piece::Covers(vec2 point) const {
  return prop->Covers((turn == 0 ? point - centre : Turned(point - centre, -turn)) / Stretch(*this));
}

std::vector<vec2> Piece::Samples() const {
  std::vector<vec2> samples = prop->samples;
  for (vec2& sample : samples) sample = ToWorld(*this, sample);
  return samples;
}

bool Piece::Reaches(const Box& area) const {
  return Bounds().Overlaps(area) &&
         std::ranges::any_of(Samples(), [&](vec2 point) { return area.Contains(point); });
}

Box Piece::HitBox() const {
  if (role == Role::Item) return Box::Around(centre, kThumb);
  // Centred on the piece, not on its bounds, because the template writer gives a producer's
  // collider no offset.
  if (IsSoughtOrHolds()) return Box::Around(centre, glm::max(prop->size, kThumb));
  return Box::Around(Bounds().Centre(), glm::max(Bounds().Size(), kThumb * 0.8f));
}

bool Stage::StandsOn(const Piece& piece, const std::vector<std::string>& surfaces) const {
  const Box bounds = piece.Bounds();
  const vec2 reach =
      piece.prop->flat ? bounds.Size() / 2.f : vec2(std::min(bounds.Size().x / 2, 0.5f), 0.12f);
  // A standing piece is probed from 0.04 below its foot to 0.2 above it, and at most 0.5 to either
  // side, however wide it is.
  const vec2 middle = piece.prop->flat ? bounds.Centre() : piece.Foot() + vec2(0, 0.08f);
  return std::ranges::all_of(std::initializer_list<vec2>{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}, [&](vec2 side) {
    return std::ranges::find(surfaces, ground.SurfaceAt(middle + side * reach)) != surfaces.end();
  });
}

Overlap Stage::OverlapOf(const Piece& newcomer, std::size_t count) const {
  const Box bounds = newcomer.Bounds();
  std::vector<const Piece*> neighbours;
  for (std::size_t i = 0; i < count; ++i) {
    const Piece& other = pieces[i];
    // A cheap test on centres that spares working out the bounds of distant pieces.
    const float reach = std::max(other.prop->size.x, other.prop->size.y) * other.scale;
    if (!bounds.Grown(reach).Contains(other.centre) || (other.prop->flat && other.role == Role::Filler))
      continue;
    if (other.Bounds().Overlaps(bounds)) neighbours.push_back(&other);
  }

  const std::vector<vec2> samples = newcomer.Samples();
  const auto shareUnder = [&](bool inFront) {
    const auto covered = std::ranges::count_if(samples, [&](vec2 point) {
      return std::ranges::any_of(neighbours, [&](const Piece* other) {
        // Equal depths make the comparison false, which counts the other piece as behind.
        return (other->depth < newcomer.depth) == inFront && other->Covers(point);
      });
    });
    // A sample counts once however many neighbours cover it, so 5 of 20 give 0.25. The prop needs
    // at least one sample.
    return static_cast<float>(covered) / static_cast<float>(samples.size());
  };
  return {.hidden = shareUnder(true), .backed = shareUnder(false)};
}

bool Stage::IsTappable(const Box& area) const {
  return std::ranges::any_of(pieces, [&](const Piece& piece) {
    return piece.IsTappable() &&
           (piece.HitBox().Overlaps(area) || std::ranges::any_of(piece.landings, [&](vec2 landing) {
              return Box::Around(landing, kThumb).Overlaps(area);
            }));
  });
}

std::vector<const Piece*> Stage::DrawingOrder() const {
  std::vector<const Piece*> order;
  order.reserve(pieces.size());
  for (const Piece& piece : pieces) order.push_back(&piece);
  // Pieces of equal depth fall back on their address, which is their order in the vector. The
  // pointers hold until `pieces` is changed.
  std::ranges::sort(order, {}, [](const Piece* piece) { return std::pair(-piece->depth, piece); });
  return order;
}

}  // namespace content
