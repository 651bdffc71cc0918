#pragma once

#include <string>
#include <string_view>

namespace core {

/// Base of every table row. A row type adds its members to these:
///
///   struct ItemConfig : core::SheetData {
///     static constexpr core::SpreadSheetAttribute kSpreadSheet{"Items"};
///     void Describe(auto& member) { SheetData::Describe(member); member("Name", Name); }
///     std::string Name;
///   };
struct SheetData {
  void Describe(auto& member) { member("ID", ID); }

  /// Empty when the row has none.
  std::string ID;
};

enum class SpreadSheetDimensionEnum { COLUMNS, ROWS };

/// Where in the spreadsheet a table is exported from. The running game never looks at it.
struct SpreadSheetAttribute {
  std::string Range() const { return std::string(SheetName).append("!").append(From).append(":").append(To); }

  std::string_view SheetName;
  std::string_view From = "A1";
  std::string_view To = "Z1000";
  std::string_view Profile;
  SpreadSheetDimensionEnum Dimension = SpreadSheetDimensionEnum::COLUMNS;
};

}  // namespace core
