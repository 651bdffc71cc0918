#pragma once

#include <memory>
#include <string>

#include "core/logging/logger.h"
#include "runtime/observable.h"

namespace assets {

/// Reports content bundles coming and going, by name. Releases wait while they do.
class IBundleEvents {
 public:
  virtual ~IBundleEvents() = default;
  virtual runtime::Observable<std::string> OnBundleStartLoading() const = 0;
  virtual runtime::Observable<std::string> OnBundleLoaded() const = 0;
  virtual runtime::Observable<std::string> OnBundleStartUnloading() const = 0;
  virtual runtime::Observable<std::string> OnBundleUnloaded() const = 0;
};

class SilentBundleEvents : public IBundleEvents {
 public:
  runtime::Observable<std::string> OnBundleStartLoading() const override { return {}; }
  runtime::Observable<std::string> OnBundleLoaded() const override { return {}; }
  runtime::Observable<std::string> OnBundleStartUnloading() const override { return {}; }
  runtime::Observable<std::string> OnBundleUnloaded() const override { return {}; }
};

/// The defaults are the game's.
struct AssetsManagementSettings {
  std::shared_ptr<const IBundleEvents> BundleEventSource = std::make_shared<SilentBundleEvents>();
  /// The frames for which releases wait after a bundle event.
  int DelayFrameBeforeReleaseBundles = 0;
  /// Logs every asset and location that is added or removed.
  bool IsLogAssetLifeCycle = false;
  /// A release pass waits a frame before it unloads anything.
  bool DelayBeforeStartRelease = true;
};

struct AssetsManagementCategory : core::ILoggerCategory {};
using AssetsLogger = core::Logger<AssetsManagementCategory>;

}  // namespace assets
