/*
 * Downloads remote content through the delivery gateway and keeps its load status in step. A
 * download starts only from `NotLoaded`, moves the status to `Loading` and settles it on whatever
 * the gateway reports, while progress goes to the group and to a shared stream. Statuses live in
 * the status provider, which must know the content before a download is asked for.
 */
#include "assets/content/content_downloader.h"

#include <utility>

#include "assets/gateway/gateway.h"
#include "runtime/log.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"

namespace assets {

using namespace runtime;

namespace {

using Status = AssetLoadStatus::Status;

class ContentDownloader final : public IContentDownloader {
 public:
  ContentDownloader(IAssetDeliveryGateway& gateway, IContentStatusProvider& statusProvider)
      : _gateway(gateway), _statusProvider(statusProvider) {}

  Observable<ContentLoadingProcess> LoadingProcess() const override { return _loadingProcess; }
  Observable<ContentChangeStatus> OnContentStatusChanged() const override {
    return _statusProvider.OnContentStatusChanged();
  }
  IContentStatusProvider& StatusProvider() const override { return _statusProvider; }
  Task<> UpdateLoadStatuses(std::vector<ContentEntityPtr> content, CancellationToken token) override {
    return _statusProvider.UpdateLoadStatuses(std::move(content), std::move(token));
  }

  // `content` is taken by value, so the coroutine keeps the entity alive across the wait even if
  // the caller drops its pointer.
  Task<> LoadContentAssets(ContentEntityPtr content, CancellationToken token,
                           DownloadErrorCallback onError) override {
    const auto status = _statusProvider.GetLoadStatus(content->ContentID());
    if (status->LoadStatus().Value() != Status::NotLoaded) co_return;

    // Also when this routine ends with its scene: content left `Loading` could never be tried again.
    Status outcome = Status::NotLoaded;
    // In place before the status turns to `Loading`, so that every way out settles it. If the
    // download throws, `outcome` is still `NotLoaded`; after a normal end it is the gateway's
    // result.
    const ScopeExit settle([&] { LogFailures([&] { status->SetStatus(outcome); }); });
    // Set before the wait, so that a second call for the same content meanwhile finds `Loading`
    // and ends at the check above.
    status->SetStatus(Status::Loading);
    outcome = (co_await LoadAndCacheBundles(content, token, std::move(onError)))->LoadStatus().Value();
  }

  Task<> LoadContentAssets(std::vector<ContentEntityPtr> content, CancellationToken token,
                           DownloadErrorCallback onError) override {
    std::vector<Task<>> downloads;
    // Each download gets its own copy of `onError` and settles its own status, so content that is
    // already loaded or loading simply adds a task that ends at once.
    for (const ContentEntityPtr& entity : content)
      downloads.push_back(LoadContentAssets(entity, token, onError));
    co_await WhenAll(std::move(downloads));
  }

 private:
  // Not a coroutine itself: it picks the gateway call that fits the content and returns its task.
  // A group goes by the locations that a status update stored in it, other content by its keys.
  IAssetDeliveryGateway::StatusTask LoadAndCacheBundles(const ContentEntityPtr& content,
                                                        const CancellationToken& token,
                                                        DownloadErrorCallback onError) {
    const auto group = std::dynamic_pointer_cast<IContentGroupEntity>(content);
    // Holds the group by shared pointer and the ID by value, so reports that arrive after this
    // method has returned still find both. For content that is no group, `group` is null and only
    // the stream hears of the progress.
    const ProgressReceiver progress = [this, group, id = content->ContentID()](float fraction) {
      if (group) group->SetProgress(fraction);
      _loadingProcess.Emit({id, fraction});
    };
    if (group) {
      // As in the status update: content that the catalog lacks fails as its keys do.
      if (const ContentKeys* unresolved = FindUnresolvedKeys(*group))
        return _gateway.LoadAndCacheBundles(unresolved->Keys, unresolved->MergeMode, progress, token,
                                            std::move(onError));
      return _gateway.LoadAndCacheBundles(group->ResourceLocations(), progress, token, std::move(onError));
    }
    // Group entities must not get this far, as their `Keys()` is empty by default. Intersection
    // means that content with the keys `a` and `b` covers only what carries both.
    return _gateway.LoadAndCacheBundles(content->Keys(), engine::MergeMode::Intersection, progress, token,
                                        std::move(onError));
  }

  IAssetDeliveryGateway& _gateway;
  IContentStatusProvider& _statusProvider;
  Subject<ContentLoadingProcess> _loadingProcess;
};

}  // namespace

void ContentDownloaderInstaller::InstallBindings(Container& container) {
  container.Bind<ContentDownloader, IContentDownloader>();
  container.Install<ContentStatusProviderInstaller>();
}

}  // namespace assets
