/*
 * Throws and logs on behalf of the `DataContainer` template, so that its header needs neither
 * `runtime/log.h` nor `<stdexcept>`.
 */
#include "core/user_data/data_container.h"

#include <stdexcept>

#include "runtime/log.h"

namespace core::detail {

void ThrowCannotCast(std::string_view from, runtime::TypeId to) {
  throw std::invalid_argument(fmt::format("Can't cast {} to {}", from, to.Name()));
}

void LogOverride(runtime::TypeId model, const IDataContainer& source) {
  runtime::LogDebug("[DataContainer] Override {} with {}", model.Name(), source.SerializedData());
}

}  // namespace core::detail
