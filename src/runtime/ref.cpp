/*
 * Turns the use of a dead `Ref` into a `std::logic_error` that names the type.
 */
#include "runtime/ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace runtime {

void ThrowDeadRef(TypeId type) {
  throw std::logic_error(fmt::format("The {} referred to is unset or gone", type.Name()));
}

}  // namespace runtime
