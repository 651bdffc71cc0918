#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "assets/assets_holder.h"
#include "assets/content/composite_progress.h"
#include "assets/content/content_entity.h"
#include "assets/gateway/load_status.h"

namespace assets {

class AssetMapper;

/// Download only; load what is downloaded into memory; one after the other.
enum class ContentLoadType { Remote = 0, Local = 1, General = 2 };

/// A feature's model that takes its assets by name once they are loaded.
class IAssetsModel {
 public:
  virtual ~IAssetsModel() = default;
  virtual void MappingAssets(const AssetMapper& mapper) = 0;
};

/// A content model that carries an `IAssetsModel`.
class IContentModel {
 public:
  virtual ~IContentModel() = default;
  virtual IAssetsModel* AssetsModelInternal() const = 0;
};

/// A content model's two statuses seen as one. The download counts in full and the load by half, so
/// the progress reaches 1 with the download.
class GeneralAssetStatus final : public IAssetsStatus {
 public:
  const runtime::ReactiveProperty<Status>& LoadStatus() const override { return _loadStatus; }
  const runtime::ReactiveProperty<float>& Progress() const override { return _progress; }

  /// From now on it combines these two.
  void Follow(const IAssetsStatus& remote, const IAssetsStatus& local);
  /// Both are null until then.
  const IAssetsStatus* RemoteStatus() const { return _remote; }
  const IAssetsStatus* LocalStatus() const { return _local; }

 private:
  const IAssetsStatus* _remote = nullptr;
  const IAssetsStatus* _local = nullptr;
  runtime::ReactiveProperty<Status> _loadStatus;
  runtime::ReactiveProperty<float> _progress;
  runtime::CompositeDisposable _following;
};

template <class T = void>
class ContentModel;

/// A group of remote content: whether it is on the device (`Remote`) and in memory (`Local`).
/// `IAssetsProvider` makes and updates one.
template <>
class ContentModel<void> {
 public:
  ContentModel(ContentID id, ContentKeys key, const std::vector<ContentKeys>& additionalKeys);
  virtual ~ContentModel() = default;

  bool IsStatusUpdated() const { return ResourceLocations.has_value(); }
  /// Shared by all models of one ID; null until the first status update.
  const std::shared_ptr<AssetLoadStatus>& Remote() const { return _remote; }
  void SetRemote(std::shared_ptr<AssetLoadStatus> remote);

  const ContentID ID;
  std::vector<ContentKeys> Keys;
  /// Those of all key sets, from the first status update on.
  std::optional<engine::Locations> ResourceLocations;
  AssetLoadStatus Local{AssetLoadStatus::kUnknownSize, ""};
  /// `NotLoaded` at 0 until the first status update.
  GeneralAssetStatus General;
  /// Drives the progress of `Local`.
  CompositeProgress LocalCompositeProgress;

 private:
  std::shared_ptr<AssetLoadStatus> _remote;
  runtime::Subscription _localProgress;
};

/// A content model with the `IAssetsModel` that receives its assets.
template <class T>
class ContentModel final : public ContentModel<>, public IContentModel {
 public:
  ContentModel(ContentID id, std::shared_ptr<T> model, ContentKeys key,
               const std::vector<ContentKeys>& additionalKeys)
      : ContentModel<>(std::move(id), std::move(key), additionalKeys), AssetsModel(std::move(model)) {}

  IAssetsModel* AssetsModelInternal() const override { return AssetsModel.get(); }

  const std::shared_ptr<T> AssetsModel;
};

/// Makes models whose statuses have not been updated yet.
struct ContentModelFactory {
  static std::shared_ptr<ContentModel<>> Create(ContentID id, ContentKeys key,
                                                const std::vector<ContentKeys>& additionalKeys = {}) {
    return std::make_shared<ContentModel<>>(std::move(id), std::move(key), additionalKeys);
  }

  template <std::derived_from<IAssetsModel> T>
  static std::shared_ptr<ContentModel<T>> Create(ContentID id, std::shared_ptr<T> model, ContentKeys key,
                                                 const std::vector<ContentKeys>& additionalKeys = {}) {
    return std::make_shared<ContentModel<T>>(std::move(id), std::move(model), std::move(key), additionalKeys);
  }
};

/// A holder of content models. A model's `Local` status falls back when the holder has released all of it.
class AssetsHolder : public IAssetsHolder {
 public:
  std::set<std::shared_ptr<ContentModel<>>> ContentModels;

 protected:
  AssetsHolder() = default;
};

}  // namespace assets
