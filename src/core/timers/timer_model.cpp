#include "core/timers/timer_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/json.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace std::chrono;

std::string ToText(DateTime moment) {
  const auto midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

/// None for any text that `ToText` would not write.
std::optional<DateTime> FromText(const std::string& text) {
  int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0, micro = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%6d", &y, &m, &d, &h, &min, &s, &micro) != 7)
    return std::nullopt;
  const DateTime moment = sys_days(year(y) / m / d) + hours(h) + minutes(min) + seconds(s) + TimeSpan(micro);
  return moment >= kMinDateTime && ToText(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace

TimerModel::TimerModel(std::string key, DateTime time, double duration, DateTime now, TimerOptions options)
    : TimerModel(std::move(key), time, options) {
  _isDurationBased = true;
  _duration = duration;
  _cachedTime = now;
}

double TimerModel::GetDurationSeconds(DateTime currentTime) const {
  return std::nearbyint(std::max(0.0, SecondsBetween(currentTime, Time)));
}

bool TimerModel::TrySetup(DateTime currentTime, double seconds) {
  if (IsSetup()) return false;
  SetupFinishTime(currentTime, seconds);
  return true;
}

void TimerModel::SetSyncingChangeTime(DateTime currentTime, double remainingSeconds, bool isSynced) {
  if (!_isDurationBased) return;
  if (isSynced) {
    _duration -= SecondsBetween(_cachedTime, currentTime);
    runtime::LogFailures([&] { SetupFinishTime(currentTime, std::nearbyint(_duration)); });
  } else {
    _cachedTime = currentTime;
    _duration = remainingSeconds;
  }
}

void ReadJson(const runtime::JsonReader& json, TimerModel& model) {
  const auto time = json.Find("Time");
  if (!time) return;
  const std::optional<DateTime> moment = FromText(time->As<std::string>());
  if (!moment) time->Fail("expected a date and time");
  model.Time = *moment;
}

void WriteJson(runtime::JsonWriter& writer, const TimerModel& model) {
  writer.BeginObject();
  writer("Time", ToText(model.Time));
  writer.EndObject();
}

}  // namespace core
