/*
 * Keeps one status object for each content ID and republishes the changes of all of them as a
 * single stream. An update asks the gateway, then either adds the answer to the dictionary or
 * copies its value into the object already there. Adding an ID triggers a new round of
 * subscriptions, which is how new content joins the stream. `Initialize` has to run before
 * anything is published; after `Dispose` the statuses can still be read.
 */
#include "assets/content/status_provider.h"

#include <stdexcept>
#include <utility>

#include "assets/gateway/gateway.h"
#include "runtime/waits.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

class ContentStatusProvider final : public IContentStatusProvider, public IInitializable, public IDisposable {
 public:
  explicit ContentStatusProvider(IAssetDeliveryGateway& gateway) : _gateway(gateway) {}

  void Initialize() override {
    _newContent = _loadStatuses.ObserveAdd().Subscribe([this] { WatchAllStatuses(); });
    // Covers statuses that were added before the subscription above existed.
    WatchAllStatuses();
  }
  void Dispose() override {
    _newContent.Dispose();
    _statusChanges.Dispose();
  }

  const Statuses& LoadStatuses() const override { return _loadStatuses; }
  Observable<ContentChangeStatus> OnContentStatusChanged() const override { return _onContentStatusChanged; }

  StatusPtr GetLoadStatus(const ContentID& id) const override {
    const StatusPtr* status = _loadStatuses.Find(id);
    if (!status) throw std::out_of_range("The status of the content \"" + id + "\" was never updated");
    return *status;
  }

  Task<StatusPtr> UpdateLoadStatus(ContentEntityPtr content, CancellationToken token) override {
    const auto group = std::dynamic_pointer_cast<IContentGroupEntity>(content);
    auto query = group ? QueryGroup(group, token) : _gateway.IsAssetsLoaded(content->Keys(), token);
    const StatusPtr found = co_await query;

    const ContentID id = content->ContentID();
    // Tested only after the query, with no await before the `Set`, so of two overlapping updates
    // of a new ID the later one finds the object of the earlier and updates it.
    if (_loadStatuses.ContainsKey(id))
      GetLoadStatus(id)->SetStatus(found->LoadStatus().Value());
    else
      _loadStatuses.Set(id, found);
    // Passes the object from the dictionary, not `found`: for a known ID `found` is a temporary
    // that gets no further changes.
    if (group) group->SetLoadStatus(GetLoadStatus(id));
    co_return GetLoadStatus(id);
  }

  Task<> UpdateLoadStatuses(std::vector<ContentEntityPtr> content, CancellationToken token) override {
    std::vector<Task<>> updates;
    for (const ContentEntityPtr& entity : content)
      if (entity->InGame()) updates.push_back(IgnoreResult(UpdateLoadStatus(entity, token)));
    co_await WhenAll(std::move(updates));
  }

 private:
  // Looks up each key set by itself, then asks for the status of all locations together. Two sets
  // that find 2 and 3 locations give a list of 5; a location found by both stays in it twice.
  Task<StatusPtr> QueryGroup(std::shared_ptr<IContentGroupEntity> group, CancellationToken token) {
    std::vector<Task<Locations>> lookUps;
    for (const ContentKeys& keys : group->ContentKeys())
      lookUps.push_back(
          _gateway.LoadResourceLocations(keys.Keys, AssetClass::Of<Asset>(), keys.MergeMode, token));
    const std::vector<Locations> found = co_await WhenAll(std::move(lookUps));

    Locations all;
    for (size_t i = 0; i < found.size(); ++i) {
      // Results are matched to key sets by position, so the group must not reorder its sets while
      // the look-ups run.
      group->ContentKeys().at(i).ResourceLocations = found[i];
      all.insert(all.end(), found[i].begin(), found[i].end());
    }
    group->SetResourceLocations(all);
    // A key set that named nothing is asked for by its keys, so that the content fails as they do.
    if (const ContentKeys* unresolved = FindUnresolvedKeys(*group))
      co_return co_await _gateway.IsAssetsLoaded(unresolved->Keys, token);
    co_return co_await _gateway.IsAssetsLoaded(std::move(all), token);
  }

  void WatchAllStatuses() {
    // Without this, the known statuses would be subscribed again on top: adding a third ID would
    // leave 2 + 3 = 5 subscriptions instead of 3.
    _statusChanges.Clear();
    for (const Statuses::Entry& entry : _loadStatuses) {
      // The ID is copied into the callback because `entry` ends with the loop step.
      entry.second->LoadStatus().Subscribe(_statusChanges,
                                           [this, id = entry.first](AssetLoadStatus::Status status) {
                                             _onContentStatusChanged.Emit({id, status});
                                           });
    }
  }

  IAssetDeliveryGateway& _gateway;
  Statuses _loadStatuses;
  Subject<ContentChangeStatus> _onContentStatusChanged;
  Subscription _newContent;
  CompositeDisposable _statusChanges;
};

}  // namespace

void ContentStatusProviderInstaller::InstallBindings(Container& container) {
  container.Bind<ContentStatusProvider, IContentStatusProvider>();
}

}  // namespace assets
