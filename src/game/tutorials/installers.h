#pragma once

namespace runtime {
class Container;
}

namespace game::tutorials {

/// Project-wide: the overlay, the schedule, the service and the one-time events.
struct TutorialInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// `ITutorialLobbyLauncher`.
struct TutorialInstallerLobby {
  static void InstallBindings(runtime::Container& container);
};

/// `ITutorialGamePlayLauncher`, `HighlightableItem::Factory`, and the watch for a player who zooms untaught.
struct TutorialInstallerGame {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::tutorials
