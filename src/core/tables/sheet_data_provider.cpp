/*
 * Reports a key that a table lacks with an exception that names the row type and the key.
 */
#include "core/tables/sheet_data_provider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace core {

void ISheetDataContainer::ThrowNoRow(const std::string& key) const {
  throw std::out_of_range(fmt::format("The table {} has no row \"{}\"", SheetDataType().Name(), key));
}

}  // namespace core
