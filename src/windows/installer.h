#pragma once

#include "runtime/container.h"

namespace windows {

/// Binds the window stack and its companions in the project's container: the loaders, `IUIRootFactory`,
/// `ITouchLocker`, `IWaitingScreenService` and `ICurrentSceneContainerProvider`.
struct WindowsServiceInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
