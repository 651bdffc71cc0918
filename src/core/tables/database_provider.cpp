#include "core/tables/database_provider.h"

#include "runtime/waits.h"

namespace core {
namespace {

SerializedSheetDataContainer ReadText(const ProfileSerializeModel& profile,
                                      const ContainerSerializeModel& table) {
  return {profile.ReadWriteStrategy().Read(profile.GetFilePath(table.FileName())), table.Row()};
}

}  // namespace

DatabasePtr GoogleSheetsSerializer::Deserialize(const ProfilePtr& profile) {
  auto database = std::make_shared<SpreadSheetsDatabase>(profile);
  for (const ContainerSerializeModel& table : profile->ContainerSerializeModels())
    database->Add(table.Row(), profile->SerializationStrategy().DeserializeObject(ReadText(*profile, table)));
  return database;
}

DatabasePtr GoogleSheetsSerializer::DeserializeLazy(const ProfilePtr& profile) {
  auto database = std::make_shared<SpreadSheetsDatabase>(profile);
  for (const ContainerSerializeModel& table : profile->ContainerSerializeModels()) {
    database->AddContainer(profile->SerializationStrategy().DeserializeObjectLazy(
        table.Row(), [profile, table] { return ReadText(*profile, table); }));
  }
  return database;
}

runtime::Task<DatabasePtr> GoogleSheetsSerializer::DeserializeAsync(ProfilePtr profile) {
  const std::vector<ContainerSerializeModel> tables = profile->ContainerSerializeModels();
  std::vector<runtime::Task<std::optional<std::string>>> reads;
  for (const ContainerSerializeModel& table : tables)
    reads.push_back(profile->ReadWriteStrategy().ReadAsync(profile->GetFilePath(table.FileName())));
  auto texts = co_await runtime::WhenAll(std::move(reads));

  auto database = std::make_shared<SpreadSheetsDatabase>(profile);
  for (size_t i = 0; i < tables.size(); ++i) {
    const RowType& rowType = tables[i].Row();
    database->Add(rowType,
                  profile->SerializationStrategy().DeserializeObject({std::move(texts[i]), rowType}));
  }
  co_return database;
}

DatabasePtr SpreadSheetsDatabaseProvider::Load(const LoadSetting& loadSetting) const {
  const ProfilePtr profile = _profiles.GetProfileSerializeModel(loadSetting.ProfileName);
  return loadSetting.LazyDeserialization ? GoogleSheetsSerializer::DeserializeLazy(profile)
                                         : GoogleSheetsSerializer::Deserialize(profile);
}

runtime::Task<DatabasePtr> SpreadSheetsDatabaseProvider::LoadAsync(std::string profileName) const {
  co_return co_await GoogleSheetsSerializer::DeserializeAsync(
      _profiles.GetProfileSerializeModel(profileName));
}

}  // namespace core
