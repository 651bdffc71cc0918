#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct DateLocalization {
  std::string_view Days = "D";
  std::string_view Hours = "H";
  std::string_view Minutes = "M";
  std::string_view Seconds = "S";
};

/// At most `count` parts, largest first, as in "1D 01H 01M 01S". Days, hours and minutes are left out
/// when they are 0; no time at all gives the empty text.
std::string AdaptiveTimerFormat(uint64_t seconds, int count, const DateLocalization& units = {});

}  // namespace core
