#pragma once

#include <vector>

#include "assets/content/content_entity.h"
#include "assets/content/status_provider.h"
#include "runtime/cancellation.h"
#include "runtime/container.h"
#include "runtime/task.h"

namespace assets {

struct ContentLoadingProcess {
  assets::ContentID ContentID;
  float Progress = 0;
};

/// Brings remote content into the cache. A failure goes to `onError` and leaves the content `NotLoaded`,
/// ready for another try.
class IContentDownloader {
 public:
  virtual ~IContentDownloader() = default;

  virtual runtime::Observable<ContentLoadingProcess> LoadingProcess() const = 0;
  virtual runtime::Observable<ContentChangeStatus> OnContentStatusChanged() const = 0;
  virtual IContentStatusProvider& StatusProvider() const = 0;
  virtual runtime::Task<> UpdateLoadStatuses(std::vector<ContentEntityPtr> content,
                                             runtime::CancellationToken token) = 0;

  /// Needs a status update of the content first. Ends at once for content that is `Loading` or `Loaded`.
  virtual runtime::Task<> LoadContentAssets(ContentEntityPtr content, runtime::CancellationToken token,
                                            DownloadErrorCallback onError) = 0;
  /// All side by side; `onError` hears of each one that fails.
  virtual runtime::Task<> LoadContentAssets(std::vector<ContentEntityPtr> content,
                                            runtime::CancellationToken token,
                                            DownloadErrorCallback onError) = 0;
};

/// Binds `IContentDownloader` and `IContentStatusProvider`.
struct ContentDownloaderInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
