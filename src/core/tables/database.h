#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tables/profile.h"

namespace core {

/// All tables of one profile. Features take an `ISheetDataProvider<Row>` instead.
class ISpreadSheetsDatabase {
 public:
  virtual ~ISpreadSheetsDatabase() = default;

  /// In profile order. The tables that could not be read stand here as one null entry.
  virtual const std::vector<std::shared_ptr<Table>>& Containers() const = 0;

  /// The first table of that row type. Throws when there is none.
  template <class Row>
  const ISheetDataProvider<Row>& GetProvider() const {
    return dynamic_cast<const ISheetDataProvider<Row>&>(GetTable(runtime::TypeId::Of<Row>()));
  }
  template <class Row>
  const std::vector<const Row*>& GetSpreadSheetData() const {
    return GetProvider<Row>().Data();
  }
  template <class Row>
  const typename ISheetDataProvider<Row>::Rows& GetSpreadSheetDataID() const {
    return GetProvider<Row>().SheetData();
  }

  /// Every table of its row type shares the rows of `source` from now on.
  virtual void RewriteContainerData(const ISheetDataContainer& source) = 0;
  /// Gives a table a text that takes the place of its own, unless that text cannot be read.
  virtual void RewriteContainerDataLazy(Table& table, std::string json) = 0;
  /// The same for the first table of that row type, if there is one.
  virtual void RewriteContainerDataLazy(runtime::TypeId sheetDataType, std::string json) = 0;

 protected:
  virtual const Table& GetTable(runtime::TypeId sheetDataType) const = 0;
};

class SpreadSheetsDatabase final : public ISpreadSheetsDatabase {
 public:
  explicit SpreadSheetsDatabase(ProfilePtr profile) : _profile(std::move(profile)) {}

  /// Appends the table, or null, unless it is listed already.
  void AddContainer(std::shared_ptr<Table> table);
  /// The same, and notes a failure.
  void Add(const RowType& rowType, TableReading reading);
  /// For each table that could not be read, a sentence that names it.
  const std::vector<std::string>& Failures() const { return _failures; }
  /// Of a table of the profile.
  const RowType& RowTypeOf(const Table& table) const;

  const std::vector<std::shared_ptr<Table>>& Containers() const override { return _containers; }
  void RewriteContainerData(const ISheetDataContainer& source) override;
  void RewriteContainerDataLazy(Table& table, std::string json) override;
  void RewriteContainerDataLazy(runtime::TypeId sheetDataType, std::string json) override;

 private:
  const Table& GetTable(runtime::TypeId sheetDataType) const override;
  Table* Find(runtime::TypeId sheetDataType) const;

  ProfilePtr _profile;
  std::vector<std::shared_ptr<Table>> _containers;
  std::vector<std::string> _failures;
};

}  // namespace core
