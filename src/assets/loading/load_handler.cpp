/*
 * Resolves load requests to locations, loads what is missing and hands the results to the caller's
 * callbacks. The asynchronous path runs one routine per request and counts them down to wake the
 * waiting caller; the blocking path handles a single request in place. Both remember the locations
 * of a request, so a later one skips the lookup, and both reject a location that already has a
 * result. The asynchronous path also marks its locations as active, which makes overlapping
 * requests skip them.
 */
#include "assets/loading/load_handler.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "assets/gateway/gateway.h"
#include "assets/registries/load_request_provider.h"
#include "assets/registries/load_result_provider.h"
#include "assets/settings.h"
#include "runtime/reactive_property.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

std::string KeysOf(const LoadRequest& request) { return fmt::format("{}", fmt::join(request.Keys, ",")); }

LoadResultHandler ResultOf(const LoadRequest& request, const AssetDeliveryLocation& location,
                           AssetOperationHandle<AssetPtr> handle) {
  // Only a sheet gets a prefix, so sprites of the same name from sheets with different first keys
  // get different names.
  return {.Handle = std::move(handle),
          .Location = location,
          .AssetType = request.Type,
          .Prefix = request.Type == AssetType::SpriteSheet ? request.LabelOrAddress() : ""};
}

class AssetsLoadHandler final : public IAssetsLoadHandler {
 public:
  AssetsLoadHandler(const AssetsLogger& logger, IAssetDeliveryGateway& gateway, ILoadResultProvider& results,
                    ILoadRequestProvider& requests, const AssetsManagementSettings& settings,
                    TaskScope& tasks)
      : _logger(logger),
        _gateway(gateway),
        _results(results),
        _requests(requests),
        _settings(settings),
        _tasks(tasks) {}

  Task<> PreloadAssetsAsync(std::string holderName, std::vector<LoadRequest> requests, Callbacks callbacks,
                            CancellationToken token) override {
    if (requests.empty()) co_return;

    // Each request is a routine of its own, since a cancellation ends this wait before it ends them.
    const auto preload = std::make_shared<Preload>(std::move(callbacks), token, requests.size());
    std::vector<WeakSubscription> routines;
    for (LoadRequest& request : requests) {
      // Taken before the request is moved into its routine, which leaves this one without
      // dependable contents.
      const AssetClass type = ClassToLoad(request.Type);
      routines.push_back(_tasks.Start(RunRequest(std::move(request), type, preload)));
    }

    // Counted only while this call waits; the empty case above has returned already and never
    // delays a release.
    ++_isLoadingProgressCount;
    // Stays true when this coroutine is destroyed during the wait, and the guard then stops the
    // routines with it.
    bool isAbandoned = true;
    const ScopeExit stopWaiting([&] {
      --_isLoadingProgressCount;
      if (isAbandoned)
        for (const WeakSubscription& routine : routines) routine.Dispose();
    });
    try {
      co_await First(preload->requestsLeft.Where([](size_t left) { return left == 0; }), token);
    } catch (const OperationCancelled&) {
      // The cancellation goes no further, so a normal return does not prove that everything was
      // loaded.
      _logger.Log("PreloadAssetsAsync was canceled for " + holderName);
    }
    // A cancelled wait comes here too: its routines are not disposed, but they pass the same token
    // to the gateway.
    isAbandoned = false;
  }

  void PreloadAsset(const LoadRequest& request, const Callbacks& callbacks) override {
    if (!request.IsSingle()) {
      _logger.LogError("Can load only single asset. Use PreloadAssetsAsync instead.");
      return;
    }
    const AssetClass type = ClassToLoad(request.Type);
    // The lookup runs only for a request without remembered locations. When it finds nothing,
    // Remember has logged that and there is nothing to load.
    if (!_requests.TryGetResourceLocation(request) &&
        !Remember(request, _gateway.LoadResourceLocationsSync(request.LabelOrAddress(), type)))
      return;

    // Remember stores no empty list, so there is a front. If the key names several locations, only
    // the first is loaded.
    const AssetDeliveryLocation location = _requests.TryGetResourceLocation(request)->front();
    if (_results.Contains(location.InternalId))
      callbacks.onLoadReject(location);
    else if (auto response = _gateway.LoadAsset(location, type); response.IsLoaded)
      callbacks.onLoaded(ResultOf(request, location, std::move(response.Handler)));
    else
      LogFailedLoad(request, request.Type == AssetType::SpriteSheet ? "SpriteSheet" : type.Type().FullName());
  }

  const ActiveLocations& ActiveLoadRequests() const override { return _activeLoadRequests; }
  bool IsLoading() const override { return _isLoadingProgressCount != 0; }

 private:
  // What the routines of one call share. It is owned jointly because a routine can outlast the
  // call that started it.
  struct Preload {
    Preload(Callbacks callbacks, CancellationToken token, size_t requests)
        : callbacks(std::move(callbacks)), token(std::move(token)), requestsLeft(requests) {}

    Callbacks callbacks;
    CancellationToken token;
    // Starts at the full number before any routine runs, so one that ends early cannot bring it to
    // zero while others are still to be started.
    ReactiveProperty<size_t> requestsLeft;
  };
  using PreloadPtr = std::shared_ptr<Preload>;

  // Counts the request as done whether it loaded or failed. With three requests and one failure
  // the count still goes 3, 2, 1, 0; without the catch it would stop at 1 and the caller would go
  // on waiting.
  Task<> RunRequest(LoadRequest request, AssetClass type, PreloadPtr preload) {
    try {
      co_await PreloadRequest(std::move(request), type, preload);
    } catch (const std::exception& error) {
      _logger.LogError(error.what());
    }
    preload->requestsLeft.Set(preload->requestsLeft.Value() - 1);
  }

  Task<> PreloadRequest(LoadRequest request, AssetClass type, PreloadPtr preload) {
    if (!_requests.TryGetResourceLocation(request)) {
      // A sheet is looked up with None whatever its request says, though the locations are
      // remembered under the request with its own mode.
      const MergeMode mergeMode =
          request.Type == AssetType::SpriteSheet ? MergeMode::None : request.MergeMode;
      const Locations found =
          co_await _gateway.LoadResourceLocations(request.Keys, type, mergeMode, preload->token);
      if (!Remember(request, found)) co_return;
    }

    // Copied, because this routine suspends below and a pointer into the registry need not stay
    // valid until it resumes.
    const Locations locations = *_requests.TryGetResourceLocation(request);
    std::vector<Task<>> loads;
    for (const AssetDeliveryLocation& location : locations) {
      // Another request is loading this one and reports it to its own callbacks; this request gets
      // neither a callback nor progress for it.
      if (_activeLoadRequests.ContainsKey(location.InternalId)) continue;
      if (_results.Contains(location.InternalId)) {
        preload->callbacks.onLoadReject(location);
        if (request.Progress) request.Progress(1);
      } else {
        loads.push_back(LoadLocation(request, location, type, preload));
      }
    }

    // Must follow the loop, which would otherwise find its own locations active and load none of
    // them. Locations that are loaded already are marked as well, which takes them out of the
    // queue of pending unloads. The marks last until the loads below end.
    const Subscription active = ActiveAssetsLifeCycle(locations);
    if (loads.empty() && _settings.IsLogAssetLifeCycle)
      _logger.Log("[Reject] No tasks for preload assets " + KeysOf(request));
    co_await WhenAll(std::move(loads));
  }

  // The arguments are taken by value, since the coroutine keeps using them after the loop that
  // made it has moved on.
  Task<> LoadLocation(LoadRequest request, AssetDeliveryLocation location, AssetClass type,
                      PreloadPtr preload) {
    auto response = co_await _gateway.LoadAssetAsync(location, type, request.Progress, preload->token);
    LoadResultHandler result = ResultOf(request, location, std::move(response.Handler));
    // A load that succeeds without giving any asset counts as failed. The flag is tested first
    // because the handle is empty when nothing was loaded.
    if (response.IsLoaded && !result.Assets().empty())
      preload->callbacks.onLoaded(std::move(result));
    else
      LogFailedLoad(request, result.Type().Type().FullName());
  }

  /// Marks the locations as active until the result is dropped, which also unmarks those that another
  /// request had marked first.
  Subscription ActiveAssetsLifeCycle(const Locations& locations) {
    for (const AssetDeliveryLocation& location : locations)
      if (!_activeLoadRequests.ContainsKey(location.InternalId))
        _activeLoadRequests.Set(location.InternalId, location);
    return Subscription::OnDispose([this, locations] {
      // The dictionary keeps its order, so removing costs least from the back.
      for (auto location = locations.rbegin(); location != locations.rend(); ++location)
        _activeLoadRequests.Remove(location->InternalId);
    });
  }

  // Only a successful lookup is stored, so a request that found nothing is looked up afresh next
  // time.
  bool Remember(const LoadRequest& request, const Locations& found) {
    if (found.empty())
      _logger.LogError("No resource locations found " + KeysOf(request));
    else
      _requests.AddResourceLocation(request, found);
    return !found.empty();
  }

  void LogFailedLoad(const LoadRequest& request, std::string_view typeName) const {
    _logger.LogError(fmt::format("Cant load assets of type {} with labels {}", typeName, KeysOf(request)));
  }

  const AssetsLogger& _logger;
  IAssetDeliveryGateway& _gateway;
  ILoadResultProvider& _results;
  ILoadRequestProvider& _requests;
  const AssetsManagementSettings& _settings;
  TaskScope& _tasks;
  ActiveLocations _activeLoadRequests;
  // A count and not a flag, because preloads overlap: with two waiting, the end of the first
  // leaves 1 and IsLoading stays true.
  int _isLoadingProgressCount = 0;
};

}  // namespace

void AssetsLoadHandlerInstaller::InstallBindings(Container& container) {
  container.Bind<AssetsLoadHandler, IAssetsLoadHandler>();
}

}  // namespace assets
