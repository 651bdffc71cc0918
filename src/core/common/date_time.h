#pragma once

#include <chrono>
#include <string>

namespace core {

using TimeSpan = std::chrono::microseconds;
/// A moment of the years 1 to 9999. It has no time zone: the device's zone matters only to the
/// functions below that speak of local time, so a change of summer time moves no timer.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kMaxDateTime =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

DateTime ToDateTime(std::chrono::system_clock::time_point moment);
double SecondsBetween(DateTime from, DateTime to);
/// Throws `std::out_of_range` when the result is no `DateTime`.
DateTime AddSeconds(DateTime moment, double seconds);

/// The start of the next day in the device's time zone.
DateTime NextLocalMidnight(DateTime moment);
/// "2023-11-14 22:13:20", in the device's time zone.
std::string FormatLocalTime(DateTime moment);

}  // namespace core
