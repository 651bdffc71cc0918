#pragma once

#include <string>
#include <vector>

#include "core/tables/database_provider.h"
#include "core/tables/row_types.h"

namespace core {

/// Binds `ISpreadSheetsDatabase` and an `ISheetDataProvider<Row>` for each table of the profile. Unless
/// reading is lazy, a table that cannot be read stops it with an error naming the table and the row.
struct SpreadSheetProvidersInstaller {
  static void InstallBindings(runtime::Container& container, const LoadSetting& loadSetting,
                              const RowTypes& rowTypes);
};

/// A choice of profile and of the way to read it.
struct SpreadSheetProvidersComponentInstaller {
  void InstallBindings(runtime::Container& container, const RowTypes& rowTypes) const;
  /// Offers the names in the profile file, or one empty name, and chooses the first.
  void Reset(engine::ContentStore& content);

  std::vector<std::string> Profiles;
  LoadSetting Setting;
};

/// The game's choice: the profile "Game", read at once so that a broken table shows at start-up.
struct SpreadSheetProviderComponentInstaller {
  static void InstallBindings(runtime::Container& container, const RowTypes& rowTypes);
};

}  // namespace core
