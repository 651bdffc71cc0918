#pragma once

#include <string>

#include "core/tables/sheet_data.h"

namespace game::progress {

/// The name under which a searched item is shown; the row's ID is the item's.
struct ItemConfig : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"Items"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("ItemName", ItemName);
  }

  std::string ItemName;
};

}  // namespace game::progress
