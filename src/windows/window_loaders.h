#pragma once

#include "runtime/container.h"
#include "runtime/task.h"
#include "windows/window_rules.h"

namespace windows {

/// Loads the templates of a scene's windows ahead of need. Without it each loads on its first opening.
class IWindowsLoader {
 public:
  virtual ~IWindowsLoader() = default;
  virtual runtime::Task<> Preload() = 0;
  virtual void Release() = 0;
};

class ILobbyWindowsLoader : public IWindowsLoader {};

class IJourneyWindowsLoader : public IWindowsLoader {};

class IGameWindowsLoader : public IWindowsLoader {
 public:
  runtime::Task<> Preload() final { return Preload(WindowGameSceneContext::All); }
  virtual runtime::Task<> Preload(WindowGameSceneContext context) = 0;
};

/// Binds the three loaders and `IWindowsAddressesProvider`.
struct WindowLoadersInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
