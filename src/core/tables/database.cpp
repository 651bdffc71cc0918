#include "core/tables/database.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace core {
namespace {

[[noreturn]] void ThrowNoTable(runtime::TypeId sheetDataType) {
  throw std::invalid_argument(fmt::format("There is no table {}", sheetDataType.Name()));
}

}  // namespace

void SpreadSheetsDatabase::AddContainer(std::shared_ptr<Table> table) {
  if (std::ranges::count(_containers, table) == 0) _containers.push_back(std::move(table));
}

void SpreadSheetsDatabase::Add(const RowType& rowType, TableReading reading) {
  if (!reading.table) _failures.push_back(reading.DescribeFailure(rowType.id));
  AddContainer(std::move(reading.table));
}

const RowType& SpreadSheetsDatabase::RowTypeOf(const Table& table) const {
  for (const ContainerSerializeModel& listed : _profile->ContainerSerializeModels())
    if (listed.Row().id == table.SheetDataType()) return listed.Row();
  ThrowNoTable(table.SheetDataType());
}

void SpreadSheetsDatabase::RewriteContainerData(const ISheetDataContainer& source) {
  for (const auto& table : _containers)
    if (table && table->SheetDataType() == source.SheetDataType()) table->InsertData(&source);
}

void SpreadSheetsDatabase::RewriteContainerDataLazy(Table& table, std::string json) {
  table.SetupExternalInitFunc(
      [profile = _profile, text = SerializedSheetDataContainer{std::move(json), RowTypeOf(table)}] {
        return profile->SerializationStrategy().DeserializeObject(text);
      });
}

void SpreadSheetsDatabase::RewriteContainerDataLazy(runtime::TypeId sheetDataType, std::string json) {
  if (Table* table = Find(sheetDataType)) RewriteContainerDataLazy(*table, std::move(json));
}

const Table& SpreadSheetsDatabase::GetTable(runtime::TypeId sheetDataType) const {
  const Table* table = Find(sheetDataType);
  if (!table) ThrowNoTable(sheetDataType);
  return *table;
}

Table* SpreadSheetsDatabase::Find(runtime::TypeId sheetDataType) const {
  for (const auto& table : _containers)
    if (table && table->SheetDataType() == sheetDataType) return table.get();
  return nullptr;
}

}  // namespace core
