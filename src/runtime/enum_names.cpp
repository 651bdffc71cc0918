/*
 * Compares names without regard to letter case, passing bytes to tolower as unsigned char because
 * other negative values are undefined there.
 */
#include "runtime/enum_names.h"

#include <algorithm>
#include <cctype>

namespace runtime {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace runtime
