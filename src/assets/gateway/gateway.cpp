/*
 * Wraps the engine's asset delivery so that failed operations come back as values: an empty
 * response, an empty list or a status that is not `Loaded`. The public methods mostly turn their
 * arguments into a key set or a list of locations and hand over to a few private helpers, one for
 * awaited operations, one for finished ones, one for sizes and one for downloads. The helpers
 * publish the failures they meet on `ExceptionEvent`, but not cancellations. A download is always
 * preceded by a size query, whose status object it then updates.
 */
#include "assets/gateway/gateway.h"

#include <utility>

#include "engine/delivery/await_extensions.h"
#include "runtime/container.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

// A single key leaves nothing to merge, hence `None`.
KeySet OneKey(std::string key) { return {{std::move(key)}, MergeMode::None}; }

/// A handle that is not handed to the caller is released by being dropped, however its coroutine ends.
class AssetDeliveryGateway final : public IAssetDeliveryGateway {
 public:
  explicit AssetDeliveryGateway(IAssetDelivery& delivery) : _delivery(delivery) {}

  Observable<std::exception_ptr> ExceptionEvent() const override { return _onException; }

  Task<Locations> LoadResourceLocations(std::string labelOrAddress, AssetClass type, Token token) override {
    return LookUp(OneKey(std::move(labelOrAddress)), type, std::move(token));
  }
  Task<Locations> LoadResourceLocations(Keys keys, AssetClass type, MergeMode mergeMode,
                                        Token token) override {
    return LookUp({std::move(keys), mergeMode}, type, std::move(token));
  }
  Locations LoadResourceLocationsSync(const std::string& labelOrAddress, AssetClass type) override {
    const auto found = ResponseOf(_delivery.LoadResourceLocationsNow(OneKey(labelOrAddress), type));
    // An empty list can mean that nothing matched or that the look-up failed; only the failure is
    // also published.
    return found.IsLoaded ? found.Handler.Result() : Locations();
  }

  StatusTask IsAssetsLoaded(std::string labelOrAddress, Token token) override {
    return QuerySize(OneKey(std::move(labelOrAddress)), std::move(token));
  }
  StatusTask IsAssetsLoaded(Keys keys, Token token) override {
    // Several keys without a merge mode select only what they all have in common.
    return LookUpAndQuerySize({std::move(keys), MergeMode::Intersection}, std::move(token));
  }
  StatusTask IsAssetsLoaded(Location location, Token token) override {
    return QuerySize(Locations{std::move(location)}, std::move(token));
  }
  StatusTask IsAssetsLoaded(Locations locations, Token token) override {
    return QuerySize(std::move(locations), std::move(token));
  }

  StatusTask LoadAndCacheBundles(std::string labelOrAddress, Progress progress, Token token,
                                 DownloadErrorCallback onError) override {
    const KeySet key = OneKey(std::move(labelOrAddress));
    return Download(QuerySize(key, token), key, std::move(progress), token, std::move(onError));
  }
  StatusTask LoadAndCacheBundles(Keys keys, MergeMode mergeMode, Progress progress, Token token,
                                 DownloadErrorCallback onError) override {
    const KeySet keySet{std::move(keys), mergeMode};
    // The size is asked for the locations found, while the download itself goes by the key set, so
    // both calls need their own copy of it.
    return Download(LookUpAndQuerySize(keySet, token), keySet, std::move(progress), token,
                    std::move(onError));
  }
  StatusTask LoadAndCacheBundles(Locations locations, Progress progress, Token token,
                                 DownloadErrorCallback onError) override {
    return Download(QuerySize(locations, token), locations, std::move(progress), token, std::move(onError));
  }

  Task<AssetResponse> LoadAssetAsync(std::string labelOrAddress, AssetClass type, Progress progress,
                                     Token token) override {
    co_return co_await Await(_delivery.LoadAsset(OneKey(labelOrAddress), type), progress, token);
  }
  Task<AssetResponse> LoadAssetAsync(Location location, AssetClass type, Progress progress,
                                     Token token) override {
    co_return co_await Await(_delivery.LoadAsset(Locations{location}, type), progress, token);
  }
  Task<AssetsResponse> LoadAssetsAsync(std::string label, AssetClass type, AssetCallback callback,
                                       Token token) override {
    // No progress is reported here; `Await` accepts an empty callback.
    co_return co_await Await(_delivery.LoadAssets(OneKey(label), type, callback), {}, token);
  }
  Task<AssetsResponse> LoadAssetsAsync(Locations locations, AssetClass type, Progress progress,
                                       AssetCallback callback, Token token) override {
    co_return co_await Await(_delivery.LoadAssets(locations, type, callback), progress, token);
  }
  AssetResponse LoadAsset(const std::string& labelOrAddress, AssetClass type) override {
    return ResponseOf(_delivery.LoadAssetNow(OneKey(labelOrAddress), type));
  }
  AssetResponse LoadAsset(const Location& location, AssetClass type) override {
    return ResponseOf(_delivery.LoadAssetNow(Locations{location}, type));
  }

  Task<AssetLoadResponse<Ref<Node>>> InstantiateAsync(std::string labelOrAddress, Node* parent,
                                                      Token token) override {
    co_return co_await Await(_delivery.Instantiate(OneKey(labelOrAddress), parent), {}, token);
  }

  // For handles that went out in a response; those of failed operations do not get that far.
  void Release(const AssetOperationHandle<>& handle) override { handle.Release(); }

 private:
  using Selection = IAssetDelivery::Selection;

  void Publish(const std::exception_ptr& failure) const { _onException.EmitLogged(failure); }

  // The counterpart of `Await` for operations that are already finished: the failure is read from
  // the handle instead of being caught.
  template <class T>
  AssetLoadResponse<T> ResponseOf(AssetOperationHandle<T> done) const {
    if (!done.Failure()) return {true, std::move(done)};
    Publish(done.Failure());
    return {};
  }

  // Holds the handle in the coroutine while it waits and moves it into the response on success.
  // Cancellation and failure both return an empty response, so the caller can't tell them apart by
  // it; only the failure is published.
  template <class T>
  Task<AssetLoadResponse<T>> Await(AssetOperationHandle<T> handle, Progress progress, Token token) {
    try {
      co_await AsAwaitable(handle, progress, PollTiming::Update, token);
      // Reports completion explicitly, so that the caller gets a final 1 whatever the last poll
      // showed.
      if (progress) progress(1);
      co_return {true, std::move(handle)};
    } catch (const OperationCancelled&) {
      co_return {};
    } catch (const std::exception&) {
      Publish(std::current_exception());
      co_return {};
    }
  }

  // Cancelled, failed and fruitless look-ups all end in an empty list, and callers have to treat
  // them alike.
  Task<Locations> LookUp(KeySet keys, AssetClass type, Token token) {
    const auto found = co_await Await(_delivery.LoadResourceLocations(keys, type), {}, token);
    co_return found.IsLoaded ? found.Handler.Result() : Locations();
  }

  // Returns a status in every handled case, so `Download` can use it without a null test.
  // Cancellation and failure both have the unknown size and differ in their text: "Canceled" or
  // the message of the failure.
  StatusTask QuerySize(Selection selection, Token token) {
    try {
      const int64_t size = co_await WithCancellation(_delivery.GetDownloadSize(selection), token);
      co_return std::make_shared<AssetLoadStatus>(size, "");
    } catch (const OperationCancelled&) {
      co_return std::make_shared<AssetLoadStatus>(AssetLoadStatus::kUnknownSize, "Canceled");
    } catch (const std::exception& failure) {
      Publish(std::current_exception());
      co_return std::make_shared<AssetLoadStatus>(AssetLoadStatus::kUnknownSize, failure.what());
    }
  }

  /// Keys that the catalog lacks are sized as such, and fail as a single unknown key does, rather
  /// than as an empty list of locations with nothing to download.
  StatusTask LookUpAndQuerySize(KeySet keys, Token token) {
    // Takes a copy of the keys, since they are still needed if nothing is found.
    Locations locations = co_await LookUp(keys, AssetClass::Of<Asset>(), token);
    if (locations.empty()) co_return co_await QuerySize(std::move(keys), token);
    co_return co_await QuerySize(std::move(locations), token);
  }

  // Takes the size query as a task, so each overload decides how to size its content and all share
  // the rest. The status it returns is the query's own object, set to `Loaded` on success; after a
  // failure or cancellation it keeps the value it had, so the caller has to check it.
  StatusTask Download(StatusTask sizeQuery, Selection selection, Progress progress, Token token,
                      DownloadErrorCallback onError) {
    const std::shared_ptr<AssetLoadStatus> status = co_await sizeQuery;
    // Content already on the device returns here, with neither callback called. Any other value
    // goes on to the download.
    if (status->LoadStatus().Value() == AssetLoadStatus::Status::Loaded) co_return status;

    const AssetOperationHandle<> handle = _delivery.DownloadDependencies(selection);
    // Asks the handle rather than the caught exception, so it also works after a cancellation,
    // when the exception says nothing about the download. A failure that is not a download error
    // does not reach `onError`.
    const auto reportDownloadError = [&] {
      const auto type = AssetDeliveryError::TryGetDownloadError(handle);
      if (type && onError) onError(*type);
    };
    try {
      co_await AsAwaitable(handle, progress, PollTiming::Update, token);
      status->SetStatus(AssetLoadStatus::Status::Loaded);
    } catch (const OperationCancelled&) {
      // The download may have failed before the cancellation was noticed; the caller still hears
      // of that, but nothing is published.
      reportDownloadError();
    } catch (const std::exception&) {
      // The caller's callback comes first, then the event, from which the exception handler
      // derives its own `OnError`.
      reportDownloadError();
      Publish(std::current_exception());
    }
    co_return status;
  }

  IAssetDelivery& _delivery;
  Subject<std::exception_ptr> _onException;
};

}  // namespace

// The class is local to this source file, so other code gets it through the container, as the
// interface.
void AssetDeliveryGatewayInstaller::InstallBindings(Container& container) {
  container.Bind<AssetDeliveryGateway, IAssetDeliveryGateway>();
}

}  // namespace assets
