#include "core/timers/timer_format.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace core {

std::string AdaptiveTimerFormat(uint64_t seconds, int count, const DateLocalization& units) {
  if (seconds == 0 || count <= 0) return "";
  std::vector<std::string> parts;
  if (const uint64_t days = seconds / 86400) parts.push_back(fmt::format("{}{}", days, units.Days));
  if (const uint64_t hours = seconds % 86400 / 3600)
    parts.push_back(fmt::format("{:02}{}", hours, units.Hours));
  if (const uint64_t minutes = seconds % 3600 / 60)
    parts.push_back(fmt::format("{:02}{}", minutes, units.Minutes));
  parts.push_back(fmt::format("{:02}{}", seconds % 60, units.Seconds));
  if (std::cmp_greater(parts.size(), count)) parts.resize(static_cast<size_t>(count));
  return fmt::format("{}", fmt::join(parts, " "));
}

}  // namespace core
