/*
 * Owns the finished loads by location id, each with a count of its holders. Raising and lowering
 * the count never unloads anything: that is left to `Release`, which acts only at a count of zero.
 * A location can therefore drop to zero and be taken up again while its load is still in place.
 */
#include "assets/registries/load_result_provider.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <utility>

#include "assets/settings.h"

namespace assets {

namespace {

class LoadResultProvider final : public ILoadResultProvider {
 public:
  LoadResultProvider(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  const LoadResultHandler* TryGetLoadResultHandle(const std::string& id) const override {
    const auto found = _results.find(id);
    return found == _results.end() ? nullptr : &found->second;
  }

  void AddLoadResultHandle(LoadResultHandler result) override {
    // Copied before `result` is moved from, as both the key and the warning need it.
    const std::string id = result.Location.InternalId;
    // On a duplicate the entry in place keeps its count as well; the second load does not raise
    // it.
    if (!_results.emplace(id, std::move(result)).second)
      _logger.LogWarning(fmt::format("LoadResultHandle with id {} already exist.", id));
  }

  bool TryIncreaseCount(const std::string& id) override {
    const auto found = _results.find(id);
    if (found == _results.end()) return false;
    ++found->second.ReferenceCount;
    return true;
  }

  void DecreaseCount(const std::string& id) override {
    const auto found = _results.find(id);
    if (found != _results.end() && found->second.ReferenceCount > 0) --found->second.ReferenceCount;
  }

  bool ReferenceCountIsZero(const std::string& id) const override {
    // An unknown id gives false here, so `Release` refuses it just as it refuses a location that
    // still has holders.
    const LoadResultHandler* result = TryGetLoadResultHandle(id);
    return result && result->ReferenceCount == 0;
  }

  bool Release(const std::string& id, const OnUnload& onUnload) override {
    if (!ReferenceCountIsZero(id)) return false;
    // Taken out first: were `onUnload` to fail, the location would pass for loaded without its assets.
    const auto unloaded = _results.extract(id);
    // The extracted node still owns the handle, so the names can be read from the assets here. The
    // handle goes with the node when the function returns.
    for (const std::string& name : unloaded.mapped().AssetNames()) onUnload(name, unloaded.mapped().Type());
    if (_settings.IsLogAssetLifeCycle)
      _logger.Log(fmt::format("[Release] {}.", std::filesystem::path(id).stem().string()));
    return true;
  }

 private:
  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  std::map<std::string, LoadResultHandler> _results;
};

}  // namespace

void LoadResultProviderInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<LoadResultProvider, ILoadResultProvider>();
}

}  // namespace assets
