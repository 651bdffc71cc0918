/*
 * Brings a content model's statuses up to date and loads it in two stages, first onto the device,
 * then into memory. The model is wrapped in an entity that writes straight into it, so the
 * locations found by a status update are what the memory stage turns into load requests. The
 * stages pass nothing to each other directly: the second reads the remote status that the first
 * left in the model. The local status is worked out from what the holders contain, not from how a
 * load ended.
 */
#include "assets/content/content_model_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/content/asset_mapper.h"
#include "runtime/log.h"
#include "runtime/scope_exit.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

using Status = AssetLoadStatus::Status;

/// A content model as the downloader sees it.
class ContentModelContentGroupEntityDecorator final : public IContentGroupEntity {
 public:
  explicit ContentModelContentGroupEntityDecorator(std::shared_ptr<ContentModel<>> model)
      : _model(std::move(model)) {}

  assets::ContentID ContentID() const override { return _model->ID; }
  bool InGame() const override { return true; }
  // Hands out the model's own key sets: the status provider stores the found locations in them,
  // and `CreateLoadRequests` reads them from there.
  std::vector<assets::ContentKeys>& ContentKeys() override { return _model->Keys; }
  Locations ResourceLocations() const override { return _model->ResourceLocations.value_or(Locations()); }
  void SetResourceLocations(Locations locations) override {
    _model->ResourceLocations = std::move(locations);
  }
  void SetLoadStatus(const std::shared_ptr<AssetLoadStatus>& status) override { _model->SetRemote(status); }
  // `Remote()` is null until `SetLoadStatus` has run, so a status update has to come first;
  // `RemoteLoad` sees to that.
  void SetProgress(float progress) override { _model->Remote()->SetProgress(progress); }

 private:
  std::shared_ptr<ContentModel<>> _model;
};

ContentEntityPtr EntityOf(std::shared_ptr<ContentModel<>> model) {
  return std::make_shared<ContentModelContentGroupEntityDecorator>(std::move(model));
}

AssetType GetAssetType(ResourceType type) {
  switch (type) {
    case ResourceType::Sprite:
      return AssetType::Sprite;
    case ResourceType::SpriteSheet:
      return AssetType::SpriteSheet;
    case ResourceType::ObjectTemplate:
      return AssetType::ObjectTemplate;
    case ResourceType::AudioClip:
      return AssetType::AudioClip;
    case ResourceType::ConfigAsset:
      return AssetType::ConfigAsset;
    case ResourceType::TextAsset:
      return AssetType::TextAsset;
    default:
      return AssetType::Object;
  }
}

/// A scene is downloaded with its content, but only the scene manager loads one.
bool IsScene(const AssetDeliveryLocation& location) { return location.ResourceType == ResourceType::Scene; }

// Makes one request for each location that is not a scene, with its own part of the composite
// progress. A key set with 3 locations, one of them a scene, and another with 2 give 2 + 2 = 4
// requests. A location found by two key sets is requested twice.
std::vector<LoadRequest> CreateLoadRequests(ContentModel<>& model) {
  std::vector<LoadRequest> requests;
  for (const ContentKeys& keys : model.Keys) {
    for (const AssetDeliveryLocation& location : keys.ResourceLocations) {
      if (IsScene(location)) continue;
      const AssetType type =
          keys.LoadsAsSpriteSheets ? AssetType::SpriteSheet : GetAssetType(location.ResourceType);
      requests.push_back(
          LoadRequest::CreateSinge(location.PrimaryKey, type, model.LocalCompositeProgress.CreateProgress()));
    }
  }
  return requests;
}

// A plain `ContentModel<>` does not implement `IContentModel`, so the cast gives null and nothing
// is mapped.
void TryMappingAssets(const ContentModel<>& model, IAssetsProvider& provider) {
  const auto* carrier = dynamic_cast<const IContentModel*>(&model);
  IAssetsModel* assetsModel = carrier ? carrier->AssetsModelInternal() : nullptr;
  if (assetsModel && model.Local.LoadStatus().Value() == Status::Loaded)
    assetsModel->MappingAssets(AssetMapper(provider));
}

}  // namespace

Task<> ContentModelService::UpdateLoadStatuses(ModelPtr model) {
  const auto remote = co_await _downloader.StatusProvider().UpdateLoadStatus(EntityOf(model), {});
  // Content that is not on the device is set to `NotLoaded` without asking the holders.
  if (remote->LoadStatus().Value() == Status::NotLoaded)
    model->Local.SetStatus(Status::NotLoaded);
  else
    SetAssetsModelActualLocalStatus(*model);
}

Task<> ContentModelService::LoadContentAsync(AssetsHolder* holder, ModelPtr model,
                                             ContentLoadType contentLoadType, DownloadErrorCallback onError,
                                             CancellationToken token) {
  using enum ContentLoadType;
  holder->ContentModels.insert(model);
  if (contentLoadType != Remote && contentLoadType != Local && contentLoadType != General)
    throw std::out_of_range(
        fmt::format("contentLoadType is out of range: {}", static_cast<int>(contentLoadType)));
  // `General` passes both tests and runs both stages in this order; `Remote` passes only the
  // first, `Local` only the second.
  if (contentLoadType != Local) co_await RemoteLoad(model, std::move(onError), token);
  if (contentLoadType != Remote) co_await LocalLoad(holder, model, token);
}

Task<> ContentModelService::RemoteLoad(ModelPtr model, DownloadErrorCallback onError,
                                       CancellationToken token) {
  // Both are tested because a status update stores the locations first and sets the remote status
  // only after another awaited query.
  if (!model->IsStatusUpdated() || !model->Remote()) co_await UpdateLoadStatuses(model);
  co_await _downloader.LoadContentAssets(EntityOf(model), std::move(token), std::move(onError));
}

Task<> ContentModelService::LocalLoad(AssetsHolder* holder, ModelPtr model, CancellationToken token) {
  // Ends quietly with the local status untouched, which is also how a failed download stops
  // `General`.
  if (!model->Remote() || model->Remote()->LoadStatus().Value() != Status::Loaded) co_return;
  {
    // Also when this routine ends with its scene, so that the model is not left `Loading`.
    const ScopeExit settle([&] { LogFailures([&] { SetAssetsModelActualLocalStatus(*model); }); });
    model->Local.SetStatus(Status::Loading);
    co_await _provider.PreloadAssetsAsync(*holder, CreateLoadRequests(*model), std::move(token));
  }
  // Has to follow the block: its exit replaces `Loading` with the actual status, and mapping goes
  // ahead only on `Loaded`.
  TryMappingAssets(*model, _provider);
}

bool ContentModelService::IsLoaded(const ContentModel<>& model) const {
  return model.ResourceLocations &&
         std::ranges::all_of(*model.ResourceLocations, [this](const AssetDeliveryLocation& location) {
           // Scenes are passed over because no request is made for them; waiting for one would
           // keep the model from ever being `Loaded`.
           return IsScene(location) || _holders.ContainsResourceLocation(location.InternalId);
         });
}

void ContentModelService::SetAssetsModelActualLocalStatus(ContentModel<>& model) const {
  const bool isLoaded = IsLoaded(model);
  model.Local.SetStatus(isLoaded ? Status::Loaded : Status::NotLoaded);
  if (!isLoaded) model.LocalCompositeProgress.Reset();
}

}  // namespace assets
