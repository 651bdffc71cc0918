/*
 * Fills a table on its first access and reports why when that fails. `EnsureRead` tries the
 * external function before the main one, and the result of either goes through `Insert`, which
 * shares the rows and logs the outcome.
 */
#include "core/tables/sheet_data_container.h"

#include "runtime/log.h"

namespace core {

std::string TableReading::DescribeFailure(runtime::TypeId rowType) const {
  return fmt::format("The table {} cannot be read: {}", rowType.Name(), failure);
}

void Table::SetupExternalInitFunc(InitFunc externalInitFunc) {
  // If the external function yields no rows here, the table keeps those it has.
  if (IsInitialized())
    TryInsertExternalData(externalInitFunc);
  else
    _externalInitFunc = std::move(externalInitFunc);
}

void Table::EnsureRead() const {
  if (IsInitialized() || (_externalInitFunc && TryInsertExternalData(_externalInitFunc))) return;
  const TableReading own = _mainInitFunc ? _mainInitFunc() : TableReading{.failure = "it has no text"};
  // `own.table` may be null; `Insert` then returns false, and the reason in `failure` reaches the
  // caller.
  if (!Insert(own.table.get())) throw std::runtime_error(own.DescribeFailure(SheetDataType()));
}

bool Table::Insert(const ISheetDataContainer* other) const {
  const std::string_view rowType = SheetDataType().Name();
  const std::optional<size_t> count = ShareRowsOf(other);
  if (count)
    runtime::LogDebug("[GoogleSheetsProvider] Insert data: {} count {}", rowType, *count);
  else
    runtime::LogError("[GoogleSheetsProvider] Insert data is not a SpreadSheetDataContainer<{}>!", rowType);
  // A count of 0 is a success: an empty table differs from having no rows to share.
  return count.has_value();
}

bool Table::TryInsertExternalData(const InitFunc& externalInitFunc) const {
  if (Insert(externalInitFunc().table.get())) return true;
  runtime::LogError("[GoogleSheetsProvider] External data exist but can't be read.");
  return false;
}

}  // namespace core
