#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/sheet_data_provider.h"
#include "runtime/json.h"

namespace core {

class Table;

/// A table, or why there is none.
struct TableReading {
  /// A sentence that names the table and, where known, the row.
  std::string DescribeFailure(runtime::TypeId rowType) const;

  std::shared_ptr<Table> table;
  std::string failure;
};

/// A table of any row type, as the code that reads and rewrites tables sees it. It arrives with its
/// rows, or with functions that read them on the first access.
class Table : public virtual ISheetDataContainer {
 public:
  using InitFunc = std::function<TableReading()>;

  virtual bool IsInitialized() const = 0;
  /// Takes the rows of a table text: {"sheetData": {"<key>": {row}, ...}}.
  virtual void ReadText(const runtime::JsonReader& root) = 0;
  virtual std::string Text() const = 0;

  /// Shares the rows of `other`. False, and logged, unless that holds rows of the same type.
  bool InsertData(const ISheetDataContainer* other) { return Insert(other); }
  void SetupMainInitFunc(InitFunc initFunc) { _mainInitFunc = std::move(initFunc); }
  /// Its rows replace the table's own: now if those are there, else on the first access.
  void SetupExternalInitFunc(InitFunc externalInitFunc);

 protected:
  static constexpr std::string_view kRowsMember = "sheetData";

  /// Throws when no function yields rows; the next call tries again.
  void EnsureRead() const;
  /// The number of rows now held, or none when `other` has no rows of this type.
  virtual std::optional<size_t> ShareRowsOf(const ISheetDataContainer* other) const = 0;

 private:
  bool Insert(const ISheetDataContainer* other) const;
  bool TryInsertExternalData(const InitFunc& externalInitFunc) const;

  InitFunc _mainInitFunc;
  InitFunc _externalInitFunc;
};

template <class Row>
class SpreadSheetDataContainer final : public Table, public ISheetDataProvider<Row> {
 public:
  using Rows = typename ISheetDataProvider<Row>::Rows;
  using Table::InsertData;

  bool IsInitialized() const override { return _rows != nullptr; }

  const Rows& SheetData() const override {
    EnsureRead();
    return *_rows;
  }

  const std::vector<const Row*>& Data() const override {
    if (_list.empty())
      for (const auto& entry : SheetData()) _list.push_back(&entry.second);
    return _list;
  }

  /// Keys the rows by their `ID`; rows of a type without one are numbered from 0. At a missing or
  /// repeated ID it throws, and keeps the rows before it.
  void InsertData(std::vector<Row> rows) {
    Hold(std::make_shared<Rows>());
    for (Row& row : rows) {
      std::string key = std::to_string(_rows->size());
      if constexpr (requires { row.ID; }) key = row.ID;
      if (key.empty() || !_rows->emplace(key, std::move(row)).second)
        throw std::invalid_argument("A row's ID is missing or repeated: \"" + key + "\"");
    }
  }

  void ReadText(const runtime::JsonReader& root) override {
    auto rows = std::make_shared<Rows>();
    for (const auto& [key, row] : root.At(kRowsMember).Members()) {
      if (!row.IsObject()) row.Fail("expected a row");
      row.Read((*rows)[std::string(key)]);
    }
    Hold(std::move(rows));
  }

  std::string Text() const override {
    runtime::JsonWriter member;
    member.BeginObject();
    member(kRowsMember, SheetData());
    member.EndObject();
    return member.Text();
  }

 private:
  std::optional<size_t> ShareRowsOf(const ISheetDataContainer* other) const override {
    const auto* same = dynamic_cast<const SpreadSheetDataContainer*>(other);
    if (!same || !same->_rows) return std::nullopt;
    Hold(same->_rows);
    return _rows->size();
  }

  void Hold(std::shared_ptr<Rows> rows) const {
    _rows = std::move(rows);
    _list.clear();
  }

  /// Both are filled on first use.
  mutable std::shared_ptr<Rows> _rows;
  mutable std::vector<const Row*> _list;
};

}  // namespace core
