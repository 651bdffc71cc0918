#pragma once

namespace runtime {
class Container;
}

namespace app {

/// The state machine with the game's states, the scene loader and the loading overlay.
struct BootstrapInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// The services that live for the whole run. Their hooks run in the order they are installed here.
/// The loggers, the tables and the window stack are installed beside it.
struct CommonInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace app
