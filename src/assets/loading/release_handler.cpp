/*
 * Takes released locations from their holders and unloads those that nobody needs. The normal path
 * first updates the holder and the count, then queues the location if it has no holder and no
 * active load, and a single pass drains the queue between loads and bundle activity. The Try
 * variants also take asset references and let a location go only when none are left. The Internal
 * operations skip the queue and unload at once.
 */
#include "assets/loading/release_handler.h"

#include <set>
#include <string>
#include <vector>

#include "assets/loading/load_handler.h"
#include "assets/registries/assets_database.h"
#include "assets/registries/holder_database.h"
#include "assets/registries/load_request_provider.h"
#include "assets/registries/load_result_provider.h"
#include "assets/registries/reference_database.h"
#include "assets/settings.h"
#include "runtime/log.h"
#include "runtime/stream_operators.h"
#include "runtime/waits.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

// Counted over loads and unloads together: the first two starts of either kind cause no delay, and
// the third does.
constexpr int kIgnoredFirstBundleEvents = 2;

class AssetsReleaseHandler final : public IAssetsReleaseHandler, public IDisposable {
 public:
  AssetsReleaseHandler(IAssetsDatabase& assets, IAssetsHolderDatabase& holders,
                       IAssetReferenceDatabase& references, IAssetsLoadHandler& loadHandler,
                       ILoadRequestProvider& requests, ILoadResultProvider& results,
                       const AssetsManagementSettings& settings, TaskScope& tasks)
      : _assets(assets),
        _holders(holders),
        _references(references),
        _loadHandler(loadHandler),
        _requests(requests),
        _results(results),
        _settings(settings),
        _tasks(tasks) {
    const IBundleEvents& bundles = *settings.BundleEventSource;
    Merge(bundles.OnBundleStartLoading(), bundles.OnBundleStartUnloading())
        .Skip(kIgnoredFirstBundleEvents)
        .Subscribe(_tasks, [this] { AddDelayBetweenRelease(); });
    // A location that becomes active is wanted again, so its pending unload is dropped before the
    // pass can reach it.
    loadHandler.ActiveLoadRequests().ObserveAdd().Subscribe(
        _tasks, [this](const IAssetsLoadHandler::ActiveLocations::Entry& active) {
          _unloadAssetRequests.erase(active.first);
        });
  }

  void ReleaseAll(const IAssetsHolder& holder) override {
    Release(holder, _holders.TryGetResourceLocations(holder));
  }
  void Release(const IAssetsHolder& holder, const LoadRequest& request) override {
    Release(holder, HeldLocations(holder, request));
  }
  bool TryReleaseAll(const IAssetsHolder& holder) override {
    return TryReleaseInternal(holder, _holders.TryGetResourceLocations(holder));
  }
  bool TryRelease(const IAssetsHolder& holder, const LoadRequest& request) override {
    return TryReleaseInternal(holder, HeldLocations(holder, request));
  }

  // Waits for neither loads nor bundles. A location that someone else still holds only loses this
  // holder.
  void ReleaseAllInternal(const IAssetsHolder& holder) override {
    for (const std::string& id : _holders.TryGetResourceLocations(holder)) {
      TakeFromHolder(holder, id);
      ReleaseInternal(id);
    }
  }

  bool TryReleaseInternal(const std::string& id) override {
    const LoadResultHandler* result = _results.TryGetLoadResultHandle(id);
    // A location without a result has no references to take and goes straight on.
    if (result && !DecreaseRefCountAndCheckIfAssetsWithoutRefs(*result)) return false;
    ReleaseInternal(id);
    return true;
  }

  // The running pass and the subscriptions end first; what was still queued is then forgotten, not
  // unloaded.
  void Dispose() override {
    _tasks.Dispose();
    _unloadAssetRequests.clear();
  }

 private:
  using Ids = std::vector<std::string>;

  // A request that was never resolved, or whose locations the holder does not hold, gives an empty
  // list. Release then does nothing and TryRelease reports success.
  Ids HeldLocations(const IAssetsHolder& holder, const LoadRequest& request) const {
    Ids held;
    if (const Locations* locations = _requests.TryGetResourceLocation(request))
      for (const AssetDeliveryLocation& location : *locations)
        if (_holders.Holds(holder, location.InternalId)) held.push_back(location.InternalId);
    return held;
  }

  // Neither takes nor checks asset references, unlike the Try variant: only holders and active
  // loads decide.
  void Release(const IAssetsHolder& holder, const Ids& ids) {
    bool queuedAny = false;
    for (const std::string& id : ids) {
      TakeFromHolder(holder, id);
      queuedAny |= TryAddUnloadRequest(id);
    }
    if (queuedAny) StartReleaseTask();
  }

  // Each location is judged by itself. If two of three run out of references, those two leave the
  // holder and are queued, the third stays held, and the result is false. References taken from
  // the third are not given back, so a repeated call takes another.
  bool TryReleaseInternal(const IAssetsHolder& holder, const Ids& ids) {
    if (ids.empty()) return true;
    size_t released = 0;
    for (const std::string& id : ids) {
      const LoadResultHandler* result = _results.TryGetLoadResultHandle(id);
      if (!result || !DecreaseRefCountAndCheckIfAssetsWithoutRefs(*result)) continue;
      ++released;
      TakeFromHolder(holder, id);
      TryAddUnloadRequest(id);
    }
    if (released < ids.size()) return false;
    StartReleaseTask();
    return true;
  }

  bool DecreaseRefCountAndCheckIfAssetsWithoutRefs(const LoadResultHandler& result) {
    bool withoutRefs = true;
    for (const std::string& name : result.AssetNames()) {
      _references.DecreaseRefCount(name, result.Type());
      // The operator does not short-circuit, so each asset gives up a reference even after one is
      // known to have more. Counts of 1 and 2 become 0 and 1, and the answer is false.
      withoutRefs &= _references.NoRefsLeft(name, result.Type());
    }
    return withoutRefs;
  }

  void TakeFromHolder(const IAssetsHolder& holder, const std::string& id) {
    // Someone who watches a content model may have released it since the caller made its list.
    if (!_holders.Holds(holder, id)) return;
    // The holder's entry and the count change together, so that one holder is never subtracted
    // twice.
    _holders.RemoveResourceLocation(holder, id);
    _results.DecreaseCount(id);
  }

  // Call it after TakeFromHolder, or the caller's own hold still blocks the unload. False also
  // means that the location is queued already.
  bool TryAddUnloadRequest(const std::string& id) {
    return !IsLoadRequestActive(id) && _unloadAssetRequests.insert(id).second;
  }

  // True as well for a location that is merely held: with two holders, only the second release
  // lets it be queued.
  bool IsLoadRequestActive(const std::string& id) const {
    return _loadHandler.ActiveLoadRequests().ContainsKey(id) || !_results.ReferenceCountIsZero(id);
  }

  void AddDelayBetweenRelease() {
    _bundleWait.Dispose();
    // Only whether the wait is live matters, so its callback is empty. Each start begins the wait
    // anew: with a delay of 5 frames, starts at frames 0 and 3 hold releases back until about
    // frame 8.
    _bundleWait = _tasks.AfterFrames(_settings.DelayFrameBeforeReleaseBundles, [] {});
  }

  bool CanRelease() const { return !_bundleWait.IsLive() && !_loadHandler.IsLoading(); }

  void StartReleaseTask() {
    // A live pass also takes what is queued while it runs, so a second one is not needed.
    if (!_pass.IsLive()) _pass = _tasks.Start(ReleaseAsync());
  }

  Task<> ReleaseAsync() {
    if (_settings.DelayBeforeStartRelease) co_await NextFrame();
    while (!_unloadAssetRequests.empty()) {
      // Asked again for each location, since unloading one can start a bundle unload and with it a
      // new wait.
      if (!CanRelease()) {
        co_await WaitUntil([this] { return CanRelease(); });
        co_await NextFrame();
      }
      // A preload may have emptied the queue during the waits above, and extracting from an empty
      // set is undefined.
      if (_unloadAssetRequests.empty()) break;
      // The extracted node owns the id, which keeps the reference passed below valid although the
      // queue no longer has it.
      const auto next = _unloadAssetRequests.extract(_unloadAssetRequests.begin());
      LogFailures([&] { ReleaseInternal(next.value()); });
    }
  }

  /// Does nothing to a location that has found a new holder.
  void ReleaseInternal(const std::string& id) {
    // The reference count and the stored asset go along with the result, so neither registry keeps
    // an entry for what was unloaded.
    _results.Release(id, [this](const std::string& name, AssetClass type) {
      _references.RemoveRefCount(name, type);
      _assets.TryRemoveAsset(name, type);
    });
  }

  IAssetsDatabase& _assets;
  IAssetsHolderDatabase& _holders;
  IAssetReferenceDatabase& _references;
  IAssetsLoadHandler& _loadHandler;
  ILoadRequestProvider& _requests;
  ILoadResultProvider& _results;
  const AssetsManagementSettings& _settings;
  std::set<std::string> _unloadAssetRequests;
  WeakSubscription _bundleWait;
  WeakSubscription _pass;
  // Declared last and so destroyed first, while the queue and the waits that its routines use
  // still exist.
  TaskScope _tasks;
};

}  // namespace

void AssetsReleaseHandlerInstaller::InstallBindings(Container& container) {
  container.Bind<AssetsReleaseHandler, IAssetsReleaseHandler>();
}

}  // namespace assets
