#pragma once

namespace runtime {
class Container;
}

namespace game::episode {

/// Scores every find into the saved episode, and shows the score and the streak. It works by messages alone.
class IEpisodePointsFacade {
 public:
  /// A find's worth without a streak.
  static constexpr int ItemScore = 100;

  virtual ~IEpisodePointsFacade() = default;
};

/// For the game scene.
struct PointsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
