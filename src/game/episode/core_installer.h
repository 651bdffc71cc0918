#pragma once

#include "runtime/container.h"

namespace game::episode {

/// The project-wide services that serve every episode.
struct EpisodeCoreInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
