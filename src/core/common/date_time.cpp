/*
 * Converts between clock time, seconds and the device's local calendar, in whole microseconds.
 */
#include "core/common/date_time.h"

#include <fmt/chrono.h>

#include <ctime>
#include <stdexcept>

namespace core {
namespace {

using Seconds = std::chrono::duration<double>;

std::tm LocalCalendar(DateTime moment) {
  // Flooring keeps moments before 1970 from moving up into the next second.
  return fmt::localtime(std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

}  // namespace

DateTime ToDateTime(std::chrono::system_clock::time_point moment) {
  return std::chrono::floor<TimeSpan>(moment);
}

double SecondsBetween(DateTime from, DateTime to) { return Seconds(to - from).count(); }

DateTime AddSeconds(DateTime moment, double seconds) {
  // Checked before the conversion to an integer count, which a huge value would overflow. NaN
  // fails both comparisons and is refused as well.
  const bool fits =
      seconds >= SecondsBetween(moment, kMinDateTime) && seconds < SecondsBetween(moment, kMaxDateTime);
  if (!fits) throw std::out_of_range(fmt::format("Adding {} seconds leaves the range of dates", seconds));
  return moment + std::chrono::round<TimeSpan>(Seconds(seconds));
}

DateTime NextLocalMidnight(DateTime moment) {
  const std::tm today = LocalCalendar(moment);
  // `mktime` carries surplus days over: 31 January gives day 32, which becomes 1 February. The -1
  // lets it work out whether summer time applies on that day.
  std::tm midnight{
      .tm_mday = today.tm_mday + 1, .tm_mon = today.tm_mon, .tm_year = today.tm_year, .tm_isdst = -1};
  return DateTime(std::chrono::seconds(std::mktime(&midnight)));
}

std::string FormatLocalTime(DateTime moment) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", LocalCalendar(moment));
}

}  // namespace core
