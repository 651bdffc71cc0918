#pragma once

namespace runtime {
class Container;
}

namespace game::dialogues {

/// For the project: what is pending, its texts and its assets.
struct DialoguesCommonInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// For the lobby: the launcher and the player.
struct DialoguesInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::dialogues
