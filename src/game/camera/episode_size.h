#pragma once

#include "engine/math.h"

namespace game::camera {

struct EpisodeStaticUtils {
  /// An episode's background in world units. It is centred on the origin.
  static constexpr engine::Vec2 EpisodeStandardSize{20.48f, 36.92f};
};

}  // namespace game::camera
