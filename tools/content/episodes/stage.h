#pragma once

#include <string>
#include <vector>

#include "content/episodes/ground.h"
#include "content/episodes/props.h"

namespace content {

enum class Role {
  /// Put down by hand.
  Scenery,
  /// Put down by chance.
  Filler,
  Item,
  /// A producer that opens and shows its one item.
  Container,
  /// A producer whose items slide out to its `landings`.
  Heap,
};

/// A prop in its place.
struct Piece {
  /// Standing with its foot at `spot`, or, when it is flat, lying with its centre there.
  static Piece At(const Prop& prop, glm::vec2 spot, float scale = 1, bool flip = false);

  Box Bounds() const;
  glm::vec2 Foot() const { return {Bounds().Centre().x, Bounds().low.y}; }
  bool Covers(glm::vec2 point) const;
  std::vector<glm::vec2> Samples() const;
  /// Whether some of the picture, not just of its bounds, is in `area`.
  bool Reaches(const Box& area) const;

  bool IsTappable() const { return IsSoughtOrHolds() || !prop->sound.empty(); }
  bool IsSoughtOrHolds() const { return role != Role::Scenery && role != Role::Filler; }
  /// Never too small for a thumb.
  Box HitBox() const;

  const Prop* prop = nullptr;
  glm::vec2 centre{};
  /// Deeper pieces are drawn first.
  float depth = 0;
  float scale = 1;
  bool flip = false;
  float turn = 0;
  Role role = Role::Scenery;
  /// What a producer holds, and where each of those comes to rest.
  const Prop* held = nullptr;
  std::vector<glm::vec2> landings;
};

/// How much of a piece's picture has another one in front of it, and how much has one behind.
struct Overlap {
  float hidden = 0;
  float backed = 0;
};

/// Painted ground and the pieces on it.
class Stage {
 public:
  /// Whether the piece's whole foot is on one of `surfaces`.
  bool StandsOn(const Piece& piece, const std::vector<std::string>& surfaces) const;
  /// Against the first `count` pieces, flat filler apart. Of equal depths the newcomer is in front.
  Overlap OverlapOf(const Piece& newcomer, std::size_t count) const;
  Overlap OverlapOf(const Piece& newcomer) const { return OverlapOf(newcomer, pieces.size()); }
  /// Whether `area` meets a hit box, also that of an item still in its producer.
  bool IsTappable(const Box& area) const;
  /// Back to front.
  std::vector<const Piece*> DrawingOrder() const;

  Ground ground;
  std::vector<Piece> pieces;
};

/// The least size of a hit box: a thumb at the middle zoom.
inline constexpr glm::vec2 kThumb{0.95f, 0.95f};

}  // namespace content
