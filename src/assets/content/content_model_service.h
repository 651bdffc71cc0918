#pragma once

#include <memory>

#include "assets/assets_provider.h"
#include "assets/content/content_downloader.h"
#include "assets/content/content_model.h"
#include "assets/registries/holder_database.h"

namespace assets {

/// Keeps content models' statuses current and loads them: through the downloader onto the device,
/// through the provider into memory. The provider owns it and offers its operations.
class ContentModelService {
 public:
  using ModelPtr = std::shared_ptr<ContentModel<>>;

  ContentModelService(IContentDownloader& downloader, IAssetsProvider& provider,
                      const IAssetsHolderDatabase& holders)
      : _downloader(downloader), _provider(provider), _holders(holders) {}

  runtime::Task<> UpdateLoadStatuses(ModelPtr model);
  runtime::Task<> LoadContentAsync(AssetsHolder* holder, ModelPtr model, ContentLoadType contentLoadType,
                                   DownloadErrorCallback onError, runtime::CancellationToken token);

 private:
  runtime::Task<> RemoteLoad(ModelPtr model, DownloadErrorCallback onError, runtime::CancellationToken token);
  runtime::Task<> LocalLoad(AssetsHolder* holder, ModelPtr model, runtime::CancellationToken token);
  bool IsLoaded(const ContentModel<>& model) const;
  void SetAssetsModelActualLocalStatus(ContentModel<>& model) const;

  IContentDownloader& _downloader;
  IAssetsProvider& _provider;
  const IAssetsHolderDatabase& _holders;
};

}  // namespace assets
