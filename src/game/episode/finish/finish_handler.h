#pragma once

namespace runtime {
class Container;
}

namespace game::episode {

/// Binds what answers the last find, for the game scene. It pays and counts the episode within that very
/// frame, so the save holds both or neither; confetti and the end window follow after a pause.
struct EpisodeFinishInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
