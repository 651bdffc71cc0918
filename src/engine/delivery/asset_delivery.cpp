/*
 * Serves assets by catalog key or location, downloading the remote files that the cache lacks. A
 * load is matched to catalog entries at once and becomes an operation: a step to run and the
 * downloads it waits for. Each operations phase completes the pending ones that are ready and were
 * started in an earlier frame, while the `Now` variants run their step on the spot. A selection
 * that matches nothing is carried along as a problem and thrown by the step. Operations are owned
 * by their handles; the pending list refers to them weakly.
 */
#include "engine/delivery/asset_delivery.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "engine/delivery/catalog.h"
#include "engine/delivery/download_cache.h"
#include "engine/delivery/downloader.h"
#include "engine/delivery/entry_loading.h"
#include "engine/delivery/operation.h"
#include "engine/engine.h"
#include "engine/scene/instantiator.h"
#include "runtime/container.h"
#include "runtime/log.h"

namespace engine {

using namespace runtime;

namespace {

constexpr const char* kCatalogFile = "catalog.json";
constexpr const char* kCacheFolder = "cache";

using Entries = std::vector<const CatalogEntry*>;

/// The entries that a selection stands for, or why it stands for none.
struct Selected {
  // Steps call this, so an unusable selection fails when its operation runs and not in the call
  // that started it.
  const Entries& Require() const {
    if (!problem.empty()) throw std::invalid_argument(problem);
    return entries;
  }

  Entries entries;
  std::string problem;
};

// A catalog that cannot be read is logged and an empty one used, so construction goes on and later
// lookups find nothing.
Catalog ReadCatalog(const ContentStore& content) {
  Catalog catalog;
  LogFailures([&] { catalog = Catalog(content.ReadFile(kCatalogFile), kCatalogFile); });
  return catalog;
}

class AssetDelivery final : public IAssetDelivery {
 public:
  AssetDelivery(Engine& engine, const AppSettings& settings, IHttpClient& http, Instantiator& instantiator)
      : _clock(engine.Clock()),
        _content(engine.Content()),
        _instantiator(instantiator),
        _catalog(ReadCatalog(_content)),
        _cache(settings.dataDir / kCacheFolder),
        _downloader(http, settings.remoteContentUrl, _cache),
        _reporting(engine.OperationsPhase().Subscribe([this] { CompleteReadyOperations(); })) {
    // Set only now, because the callback uses the catalog and the cache. The catalog itself was
    // read before, without any redirection.
    _content.SetFileLocator([this](const std::string& path) { return LocateInCache(path); });
  }

  ~AssetDelivery() override {
    // The locator captures this object, while the content store lives on.
    _content.SetFileLocator({});
    // The steps of pending operations refer to this object too, so those operations are released
    // along with it.
    for (const auto& pending : _pending) AssetOperationHandle<>(pending.lock()).Release();
  }

  AssetOperationHandle<Locations> LoadResourceLocations(const KeySet& keys, AssetClass type) override {
    return Start<Locations>({}, LookUpStep(keys, type));
  }
  AssetOperationHandle<Locations> LoadResourceLocationsNow(const KeySet& keys, AssetClass type) override {
    return RunNow<Locations>(LookUpStep(keys, type));
  }

  AssetOperationHandle<int64_t> GetDownloadSize(const Selection& selection) override {
    // The selection is made now, but the sum is taken when the step runs, so files that reach the
    // cache in between are not counted.
    return Start<int64_t>({}, [this, selected = Select(selection, AssetClass::Of<Asset>())](AssetOperation&) {
      int64_t size = 0;
      for (const CatalogFile* file : MissingFiles(selected.Require()))
        size += static_cast<int64_t>(file->size);
      return size;
    });
  }

  AssetOperationHandle<> DownloadDependencies(const Selection& selection) override {
    const Selected selected = Select(selection, AssetClass::Of<Asset>());
    // The downloads are the real work here. The step only reports a bad selection, and an empty
    // `any` stands for the void result.
    return Start<void>(selected.entries, [selected](AssetOperation&) {
      selected.Require();
      return std::any();
    });
  }

  AssetOperationHandle<AssetPtr> LoadAsset(const Selection& selection, AssetClass type) override {
    const Selected selected = SelectOne(selection, type);
    return Start<AssetPtr>(selected.entries, LoadStep(selected, type));
  }
  AssetOperationHandle<AssetPtr> LoadAssetNow(const Selection& selection, AssetClass type) override {
    return RunNow<AssetPtr>(LoadStep(SelectOne(selection, type), type));
  }

  AssetOperationHandle<std::vector<AssetPtr>> LoadAssets(const Selection& selection, AssetClass type,
                                                         AssetCallback onEach) override {
    const Selected selected = Select(selection, type);
    return Start<std::vector<AssetPtr>>(selected.entries,
                                        [this, selected, type, onEach = std::move(onEach)](AssetOperation&) {
                                          std::vector<AssetPtr> assets;
                                          for (const CatalogEntry* entry : selected.Require())
                                            assets.push_back(LoadEntry(_content, *entry, type));
                                          // A separate loop, so that `onEach` is called for no
                                          // asset at all when one of them fails to load.
                                          if (onEach)
                                            for (const AssetPtr& asset : assets) onEach(asset);
                                          return assets;
                                        });
  }

  AssetOperationHandle<Ref<Node>> Instantiate(const Selection& selection, Node* parent) override {
    constexpr AssetClass kTemplate = AssetClass::Of<Template>();
    const Selected selected = SelectOne(selection, kTemplate);
    // The parent can be destroyed while the operation waits. `hasParent` keeps what was asked for,
    // so that a lost parent is not taken for a request without one.
    return Start<Ref<Node>>(selected.entries, [this, selected, kTemplate, hasParent = parent != nullptr,
                                               place = Ref<Node>(parent)](AssetOperation& operation) {
      const AssetPtr source = LoadEntry(_content, *selected.Require().front(), kTemplate);
      // Under a parent, the instance belongs to the parent's scene and is injected from there.
      Instantiator& instantiator = hasParent ? place->GetContainer().Resolve<Instantiator>() : _instantiator;
      const Ref<Node> instance =
          instantiator.Instantiate(std::static_pointer_cast<const Template>(source), place.Get());
      // Releasing the operation destroys the instance, unless something else has destroyed it
      // before.
      operation.onRelease = Subscription::OnDispose([instance] {
        if (instance) instance->Destroy();
      });
      return instance;
    });
  }

  // Each operation holds a copy of the ticket, and one more is held here: with three operations
  // alive the use count is 4 and the result 3.
  int LiveHandles() const override { return static_cast<int>(_ticket.use_count()) - 1; }

 private:
  // Entries of another class are dropped without an error, so a key that has only sounds looks
  // absent to someone who asks for sprites.
  Entries Find(const KeySet& keys, AssetClass type) const {
    Entries entries = _catalog.Find(keys);
    std::erase_if(entries, [&](const CatalogEntry* entry) { return !CanLoadAs(*entry, type); });
    return entries;
  }

  // Keys are treated leniently: entries of the wrong class are skipped, and only an empty result
  // is a problem. Locations are treated strictly: one that is unknown or of the wrong class spoils
  // the whole selection. An empty list of locations gives neither entries nor a problem, so
  // `LoadAssets` answers it with an empty list.
  Selected Select(const Selection& selection, AssetClass type) const {
    const auto nothingFor = [&](const auto& names) {
      return Selected{{}, fmt::format("The catalog has no {} for \"{}\"", type.Type().Name(), names)};
    };
    if (const auto* keys = std::get_if<KeySet>(&selection)) {
      Entries entries = Find(*keys, type);
      return entries.empty() ? nothingFor(fmt::to_string(fmt::join(keys->keys, ",")))
                             : Selected{std::move(entries), {}};
    }
    Selected selected;
    for (const AssetDeliveryLocation& location : std::get<Locations>(selection)) {
      const CatalogEntry* entry = _catalog.FindEntry(location.InternalId);
      if (!entry || !CanLoadAs(*entry, type)) return nothingFor(location.InternalId);
      selected.entries.push_back(entry);
    }
    return selected;
  }

  // Leaves either exactly one entry or a problem, which is why steps may call `front()` on what
  // `Require` returns. Of several matches the first is taken, and only its files are downloaded.
  Selected SelectOne(const Selection& selection, AssetClass type) const {
    Selected selected = Select(selection, type);
    if (!selected.entries.empty())
      selected.entries.resize(1);
    else if (selected.problem.empty())
      selected.problem = "No location was given to load";
    return selected;
  }

  // Searches when the step runs and treats no match as an empty list, unlike the loads, which
  // fail.
  AssetOperation::Step LookUpStep(const KeySet& keys, AssetClass type) const {
    return [this, keys, type](AssetOperation&) {
      Locations locations;
      for (const CatalogEntry* entry : Find(keys, type)) locations.push_back(entry->location);
      return locations;
    };
  }

  // The selection is copied into the step, since the caller's own is gone by the time a later
  // frame runs it.
  AssetOperation::Step LoadStep(const Selected& selected, AssetClass type) {
    return [this, selected, type](AssetOperation&) {
      return LoadEntry(_content, *selected.Require().front(), type);
    };
  }

  // A set, because entries can share files. Entries with the files {x, y} and {x, z}, of which y
  // is cached, give x and z, so x is fetched and counted once.
  std::set<const CatalogFile*> MissingFiles(const Entries& entries) {
    std::set<const CatalogFile*> missing;
    for (const CatalogEntry* entry : entries)
      for (const CatalogFile* file : entry->remoteFiles)
        if (!_cache.Contains(*file)) missing.insert(file);
    return missing;
  }

  // Returning nothing sends the content store to its own folder, which is right for files that are
  // not remote. A remote file missing from the cache throws instead, so the error says what is
  // wrong.
  std::optional<std::filesystem::path> LocateInCache(const std::string& path) {
    const CatalogFile* file = _catalog.FindFile(path);
    if (!file || !file->remote) return std::nullopt;
    if (!_cache.Contains(*file)) throw std::runtime_error(path + ": has not been downloaded");
    return _cache.PathOf(*file);
  }

  std::shared_ptr<AssetOperation> NewOperation(AssetOperation::Step step) const {
    const auto operation = std::make_shared<AssetOperation>();
    operation->startFrame = _clock.Frame();
    operation->step = std::move(step);
    operation->ticket = _ticket;
    return operation;
  }

  /// `step` runs in a later frame, once the remote files of `needed` are in the cache.
  template <class T>
  AssetOperationHandle<T> Start(const Entries& needed, AssetOperation::Step step) {
    const auto operation = NewOperation(std::move(step));
    for (const CatalogFile* file : MissingFiles(needed))
      operation->downloads.push_back(_downloader.Fetch(*file));
    // Held weakly, so an operation that nobody owns any more is dropped without being run.
    _pending.push_back(operation);
    return AssetOperationHandle<T>(operation);
  }

  template <class T>
  AssetOperationHandle<T> RunNow(AssetOperation::Step step) {
    // Queues no downloads, so any remote file that the step reads must be in the cache already.
    const auto operation = NewOperation(std::move(step));
    operation->Complete();
    return AssetOperationHandle<T>(operation);
  }

  void CompleteReadyOperations() {
    // By index, since those who hear of a completion start further operations.
    for (size_t i = 0, count = _pending.size(); i < count; ++i) {
      // The lock keeps the operation alive through `Complete`, even if a listener lets go of the
      // last handle.
      const auto operation = _pending[i].lock();
      // An operation started in frame 10 completes in frame 11 at the earliest, even with nothing
      // to download, which leaves its caller time to subscribe.
      if (operation && operation->IsRunning() && operation->startFrame < _clock.Frame() &&
          operation->IsReady())
        operation->Complete();
    }
    // Erased after the loop, since removing elements during it would shift the indices.
    std::erase_if(_pending, [](const std::weak_ptr<AssetOperation>& pending) {
      const auto operation = pending.lock();
      return !operation || !operation->IsRunning();
    });
  }

  const FrameClock& _clock;
  ContentStore& _content;
  Instantiator& _instantiator;
  // Entries and the steps that carry them point into the catalog, so it must not change after
  // construction. It has to be declared after `_content`, through which it is read, just as
  // `_downloader` has to follow `_cache`.
  Catalog _catalog;
  DownloadCache _cache;
  Downloader _downloader;
  std::vector<std::weak_ptr<AssetOperation>> _pending;
  std::shared_ptr<const void> _ticket = std::make_shared<char>();
  // Declared last, so that it begins once the other members exist and ends before they are
  // destroyed; its callback uses them.
  Subscription _reporting;
};

}  // namespace

void AssetDeliveryInstaller::InstallBindings(Container& container) {
  container.Bind<AssetDelivery, IAssetDelivery>();
}

}  // namespace engine
