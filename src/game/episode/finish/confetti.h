#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "runtime/ref.h"

namespace game::episode {

/// One burst of paper from the lower corners of its UI rectangle. It plays as soon as it is made, and
/// hides its node when the last piece has faded.
class Confetti final : public engine::Component {
 private:
  struct Piece {
    runtime::Ref<engine::Image> image;
    engine::Vec2 start;
    /// How far its launch carries it before the air has stopped it.
    engine::Vec2 reach;
    float fallSpeed;
    float scale;
    /// Radians a second, and the angle at launch.
    float spin;
    float phase;
  };

  void Describe(engine::Settings& setting) override;
  void OnStart() override;
  Piece Launch(size_t index);
  static void Place(const Piece& piece, float seconds);

  /// Hidden children that the pieces are copied from.
  std::vector<runtime::Ref<engine::Image>> _shapes;
  std::vector<engine::Color> _colors;
  int _count = 100;
  std::vector<Piece> _pieces;
};

}  // namespace game::episode
