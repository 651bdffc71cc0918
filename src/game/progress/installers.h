#pragma once

namespace runtime {
class Container;
}

namespace game::progress {

/// The factories of the item models; project-wide.
struct ItemsInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// This folder's share of `EpisodeCoreInstaller`: configuration, addresses, the timer rule, the saved
/// episode and the launcher.
struct EpisodeProgressInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::progress
