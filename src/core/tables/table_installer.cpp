#include "core/tables/table_installer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content/content_store.h"

namespace core {

using runtime::Container;

void SpreadSheetProvidersInstaller::InstallBindings(Container& container, const LoadSetting& loadSetting,
                                                    const RowTypes& rowTypes) {
  const DatabasePtr database =
      SpreadSheetsDatabaseProvider(container.Resolve<engine::ContentStore>(), rowTypes).Load(loadSetting);
  if (!database->Failures().empty())
    throw std::runtime_error(fmt::format("{}", fmt::join(database->Failures(), "\n")));

  container.BindMethod<SpreadSheetsDatabase, ISpreadSheetsDatabase>(
      [database](Container&) { return database; });
  for (const auto& table : database->Containers()) database->RowTypeOf(*table).bind(container, table);
}

void SpreadSheetProvidersComponentInstaller::InstallBindings(Container& container,
                                                             const RowTypes& rowTypes) const {
  container.Install<SpreadSheetProvidersInstaller>(Setting, rowTypes);
}

void SpreadSheetProvidersComponentInstaller::Reset(engine::ContentStore& content) {
  const ProfileSerializeModelProvider provider(content, {});
  Profiles.clear();
  for (const ProfilePtr& profile : provider.Models().Profiles())
    Profiles.push_back(profile->ProfileModel.Name.Value());
  if (Profiles.empty()) Profiles.emplace_back();
  Setting.ProfileName = Profiles.front();
}

void SpreadSheetProviderComponentInstaller::InstallBindings(Container& container, const RowTypes& rowTypes) {
  SpreadSheetProvidersComponentInstaller{.Setting = {"Game"}}.InstallBindings(container, rowTypes);
}

}  // namespace core
