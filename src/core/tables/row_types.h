#pragma once

#include <memory>
#include <vector>

#include "core/tables/sheet_data_container.h"
#include "runtime/container.h"

namespace core {

/// One class of row, and the ways to make and to bind its table. The class name also names the table's
/// text and its entry in the profile file.
struct RowType {
  template <class Row>
  static RowType Of() {
    using Typed = SpreadSheetDataContainer<Row>;
    return {runtime::TypeId::Of<Row>(), []() -> std::shared_ptr<Table> { return std::make_shared<Typed>(); },
            [](runtime::Container& container, const std::shared_ptr<Table>& table) {
              container.BindMethod<Typed, ISheetDataProvider<Row>, ISheetDataContainer, Table>(
                  [table](runtime::Container&) { return std::static_pointer_cast<Typed>(table); });
            }};
  }

  runtime::TypeId id;
  std::shared_ptr<Table> (*makeTable)();
  void (*bind)(runtime::Container&, const std::shared_ptr<Table>&);
};

/// The row types that a profile may name.
struct RowTypes {
  template <class... Rows>
  static RowTypes Of() {
    return {{RowType::Of<Rows>()...}};
  }

  std::vector<RowType> types;
};

}  // namespace core
