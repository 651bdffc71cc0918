#include "core/tables/strategies.h"

#include <stdexcept>

#include "engine/content/content_store.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace core {
namespace {

constexpr std::string_view kResourcesFolder = "Resources/";

}  // namespace

std::optional<std::string> ResourcesReadWriteStrategy::Read(const std::string& path) {
  return _content.FindTextResource(GetReadResourcePath(path));
}

runtime::Task<std::optional<std::string>> ResourcesReadWriteStrategy::ReadAsync(std::string path) {
  PathValidate(path);
  co_await runtime::NextFrame();
  co_return Read(path);
}

std::string ResourcesReadWriteStrategy::GetReadResourcePath(std::string_view path) {
  PathValidate(path);
  path.remove_prefix(path.find(kResourcesFolder) + kResourcesFolder.size());
  return std::string(path.substr(0, path.rfind('.')));
}

void ResourcesReadWriteStrategy::PathValidate(std::string_view path) {
  if (path.find(kResourcesFolder) != std::string_view::npos) return;
  throw std::invalid_argument(
      fmt::format("Path {} is doesn't contains Resources folder. Cant use ResourcesReadWriteStrategy", path));
}

std::string ResourcesReadWriteStrategy::RemoveFileNameWithExtension(std::string_view path) {
  return std::string(path.substr(0, path.rfind('/')));
}

TableReading JsonSerializationStrategy::DeserializeObject(
    const SerializedSheetDataContainer& serialized) const {
  try {
    const std::string file = fmt::format("{}{}", serialized.SheetDataType.id.Name(), GetFileExtension());
    if (!serialized.Content) throw std::runtime_error(file + " is missing");
    std::shared_ptr<Table> table = CreateSheetDataContainer(serialized.SheetDataType);
    table->ReadText(runtime::JsonDocument(*serialized.Content, file).Root());
    return {std::move(table)};
  } catch (const std::exception& error) {
    runtime::LogError("[GoogleSheetsProvider] Can't deserialize sheet data container! {}", error.what());
    return {.failure = error.what()};
  }
}

std::shared_ptr<Table> JsonSerializationStrategy::DeserializeObjectLazy(const RowType& rowType,
                                                                        Source source) const {
  std::shared_ptr<Table> table = CreateSheetDataContainer(rowType);
  table->SetupMainInitFunc(
      [json = *this, source = std::move(source)] { return json.DeserializeObject(source()); });
  return table;
}

}  // namespace core
