#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "core/tables/sheet_data.h"
#include "runtime/type_id.h"

namespace core {

class ISheetDataContainer {
 public:
  virtual ~ISheetDataContainer() = default;
  virtual runtime::TypeId SheetDataType() const = 0;

 protected:
  [[noreturn]] void ThrowNoRow(const std::string& key) const;
};

/// One configuration table. Its rows stay where they are unless the database is told to rewrite them.
/// With lazy reading any of these may read the table, and throws when that fails.
template <class Row>
class ISheetDataProvider : public virtual ISheetDataContainer {
 public:
  using Rows = tsl::ordered_map<std::string, Row>;

  runtime::TypeId SheetDataType() const final { return runtime::TypeId::Of<Row>(); }

  /// The rows by key, in table order.
  virtual const Rows& SheetData() const = 0;
  /// The same rows as a list.
  virtual const std::vector<const Row*>& Data() const = 0;

  /// Null when no row has that key.
  const Row* TryGetValue(const std::string& key) const {
    const Rows& rows = SheetData();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
  }
  /// Throws `std::out_of_range`, naming the table and the key, when no row has it.
  const Row& GetValue(const std::string& key) const {
    const Row* row = TryGetValue(key);
    if (!row) ThrowNoRow(key);
    return *row;
  }
  bool ContainsKey(const std::string& key) const { return TryGetValue(key) != nullptr; }
};

}  // namespace core
