#pragma once

#include <string>
#include <utility>

#include "core/common/date_time.h"

namespace runtime {
class JsonReader;
class JsonWriter;
}  // namespace runtime

namespace core {

struct TimerOptions {
  /// The end moment is on the server's clock rather than the device's.
  bool IsServerTimeBased = false;
  /// Seconds between two decrements.
  float TickIntervalSeconds = 1;
  /// The timer counts its own interval instead of ticking in step with its group.
  bool IsSoloTick = false;
};

/// What a timer counts down to. Its owner may keep it, and set it up again after the finish.
class TimerModel {
 public:
  static constexpr const char* AnonymousKey = "AnonymousKey";

  /// Ends at a fixed moment.
  TimerModel(std::string key, DateTime time, TimerOptions options = {})
      : Key(std::move(key)), Time(time), IsSoloTick(options.IsSoloTick), _options(options) {}
  explicit TimerModel(DateTime time, TimerOptions options = {}) : TimerModel(AnonymousKey, time, options) {}
  /// Lasts `duration` seconds from `now`, that is until `time`.
  TimerModel(std::string key, DateTime time, double duration, DateTime now, TimerOptions options = {});
  TimerModel(DateTime time, double duration, DateTime now, TimerOptions options = {})
      : TimerModel(AnonymousKey, time, duration, now, options) {}

  float TickIntervalSeconds() const { return _options.TickIntervalSeconds; }
  bool IsServerTimeBased() const { return _options.IsServerTimeBased; }
  bool IsDurationBased() const { return _isDurationBased; }

  /// Whole seconds left, halves going to the even neighbour; never negative.
  double GetDurationSeconds(DateTime currentTime) const;
  bool IsExpired(DateTime currentTime) const { return GetDurationSeconds(currentTime) == 0; }

  bool IsSetup() const { return Time != kMinDateTime; }
  void Reset() { Time = kMinDateTime; }
  void SetupFinishTime(DateTime currentTime, double seconds) { Time = AddSeconds(currentTime, seconds); }
  /// False, and nothing changes, when it is set up already.
  bool TrySetup(DateTime currentTime, double seconds);

  /// A duration-based model notes what is left when its clock is lost, and when that is back moves its
  /// end so that the time in between has counted.
  void SetSyncingChangeTime(DateTime currentTime, double remainingSeconds, bool isSynced);

  std::string Key;
  DateTime Time;
  bool IsSoloTick;

 private:
  TimerOptions _options;
  bool _isDurationBased = false;
  DateTime _cachedTime;
  double _duration = 0;
};

/// A model in a saved document keeps its end moment, {"Time":"2023-11-14T22:13:20.500000Z"}; all else
/// stays as its owner constructed it.
void ReadJson(const runtime::JsonReader& json, TimerModel& model);
void WriteJson(runtime::JsonWriter& writer, const TimerModel& model);

}  // namespace core
