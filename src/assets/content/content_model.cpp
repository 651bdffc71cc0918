/*
 * Merges the remote and local state of a piece of content into one general status. Local progress
 * arrives from a composite of parts, and remote status is attached later through `SetRemote`. From
 * then on a change on either side updates the general status.
 */
#include "assets/content/content_model.h"

#include <algorithm>

#include "runtime/stream_operators.h"

namespace assets {

using namespace runtime;

namespace {

using Status = IAssetsStatus::Status;

// Loaded needs both sides, and one loading side is enough for `Loading`. Remote `Loaded` with
// local `NotLoaded` therefore gives `NotLoaded`.
Status CombineStatuses(Status remote, Status local) {
  if (remote == Status::Loaded && local == Status::Loaded) return Status::Loaded;
  return remote == Status::Loading || local == Status::Loading ? Status::Loading : Status::NotLoaded;
}

float CombineProgresses(float remote, float local) { return std::clamp(remote + 0.5f * local, 0.f, 1.f); }

}  // namespace

// Keeps plain pointers to both statuses, so they must live for as long as they are followed.
void GeneralAssetStatus::Follow(const IAssetsStatus& remote, const IAssetsStatus& local) {
  _remote = &remote;
  _local = &local;
  // Without this, a second call would leave the earlier subscriptions writing to the same status
  // and progress.
  _following.Clear();
  CombineLatest<Status, Status>(remote.LoadStatus(), local.LoadStatus())
      .Subscribe(_following, [this](const std::pair<Status, Status>& both) {
        _loadStatus.Set(CombineStatuses(both.first, both.second));
      });
  CombineLatest<float, float>(remote.Progress(), local.Progress())
      .Subscribe(_following, [this](const std::pair<float, float>& both) {
        _progress.Set(CombineProgresses(both.first, both.second));
      });
}

ContentModel<>::ContentModel(ContentID id, ContentKeys key, const std::vector<ContentKeys>& additionalKeys)
    : ID(std::move(id)), Keys{std::move(key)} {
  Keys.insert(Keys.end(), additionalKeys.begin(), additionalKeys.end());
  // The callback captures `this`, so the model has to stay at the same address while the
  // subscription lives.
  _localProgress = LocalCompositeProgress.OnProgressChanged().Subscribe(
      [this](float progress) { Local.SetProgress(progress); });
}

// `remote` must not be null, since it is dereferenced at once. The model keeps shared ownership
// because `Follow` does not.
void ContentModel<>::SetRemote(std::shared_ptr<AssetLoadStatus> remote) {
  _remote = std::move(remote);
  General.Follow(*_remote, Local);
}

}  // namespace assets
