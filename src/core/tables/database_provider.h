#pragma once

#include <memory>
#include <string>

#include "core/tables/database.h"
#include "core/tables/profile_provider.h"
#include "runtime/task.h"

namespace core {

using DatabasePtr = std::shared_ptr<SpreadSheetsDatabase>;

/// The three ways to read a profile's tables. A wrong save path throws; an unreadable text does not.
struct GoogleSheetsSerializer {
  static DatabasePtr Deserialize(const ProfilePtr& profile);
  /// Reads nothing yet: each table reads its own text on its first access.
  static DatabasePtr DeserializeLazy(const ProfilePtr& profile);
  /// Fetches all texts together, then parses them in order.
  static runtime::Task<DatabasePtr> DeserializeAsync(ProfilePtr profile);
};

struct LoadSetting {
  std::string ProfileName;
  bool LazyDeserialization = false;
};

/// Loads the profile file, and from it the tables of a profile by name.
class SpreadSheetsDatabaseProvider {
 public:
  SpreadSheetsDatabaseProvider(engine::ContentStore& content, const RowTypes& rowTypes)
      : _profiles(content, rowTypes) {}

  DatabasePtr Load(const LoadSetting& loadSetting) const;
  DatabasePtr Load(const std::string& profileName) const { return Load(LoadSetting{profileName}); }
  runtime::Task<DatabasePtr> LoadAsync(std::string profileName) const;

 private:
  ProfileSerializeModelProvider _profiles;
};

}  // namespace core
