#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/timers/tick_groups.h"
#include "runtime/hooks.h"

namespace core {

/// The registry of all timers. A look-up by key answers for the first timer that has it.
class ITimersProvider {
 public:
  virtual ~ITimersProvider() = default;

  /// One group for each `TimerKey`, in the order of creation.
  virtual const std::vector<std::unique_ptr<TimerTickGroup>>& Timers() const = 0;
  virtual void AddTimer(std::shared_ptr<TimerModel> model, std::weak_ptr<TimerEntity> timer) = 0;
  /// Queues a timer for `CleanEmpty`, so that no list shrinks while it is walked.
  virtual void AddForRemove(TimerKey timerKey, std::shared_ptr<TimerModel> model) = 0;
  /// Drops the groups that were empty, then disposes and drops the queued timers.
  virtual void CleanEmpty() = 0;

  virtual bool IsActive(std::string_view key) const = 0;
  virtual bool IsExist(std::string_view key) const = 0;
  virtual std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const = 0;
  virtual std::vector<TimerGroup> GetTimers(bool isServerTimeBased) const = 0;
};

class TimersProvider final : public ITimersProvider, public runtime::IDisposable {
 public:
  const std::vector<std::unique_ptr<TimerTickGroup>>& Timers() const override { return _groups; }
  void AddTimer(std::shared_ptr<TimerModel> model, std::weak_ptr<TimerEntity> timer) override;
  void AddForRemove(TimerKey timerKey, std::shared_ptr<TimerModel> model) override;
  void CleanEmpty() override;

  bool IsActive(std::string_view key) const override { return FirstWith(key).IsActive(); }
  bool IsExist(std::string_view key) const override { return FirstWith(key).IsExist(); }
  std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const override {
    return FirstWith(key).TimerReference.lock();
  }
  std::vector<TimerGroup> GetTimers(bool isServerTimeBased) const override;

  void Dispose() override;

 private:
  using Removal = std::pair<TimerKey, std::shared_ptr<TimerModel>>;

  TimerTickGroup* GroupOf(TimerKey key) const;
  /// An empty record when no timer has the key.
  TimerGroup FirstWith(std::string_view key) const;
  void Remove(const Removal& removal);

  std::vector<std::unique_ptr<TimerTickGroup>> _groups;
  std::vector<Removal> _removals;
};

}  // namespace core
