/*
 * Keeps timers in groups that share a `TimerKey`. A timer leaves in two steps: `AddForRemove`
 * queues it, and a later `CleanEmpty` takes its entry out and disposes it. The entries refer to
 * their timers weakly, so a timer may be gone while its entry is still listed.
 */
#include "core/timers/timers_provider.h"

#include <algorithm>

namespace core {

void TimersProvider::AddTimer(std::shared_ptr<TimerModel> model, std::weak_ptr<TimerEntity> timer) {
  const TimerKey key = TimerKey::Of(*model);
  if (!GroupOf(key)) {
    if (key.SoloTick)
      _groups.push_back(std::make_unique<TimerTickSoloGroup>(key, *this));
    else
      _groups.push_back(std::make_unique<TimerTickTogetherGroup>(key, *this));
  }
  GroupOf(key)->AddTimerGroup({std::move(model), std::move(timer)});
}

void TimersProvider::AddForRemove(TimerKey timerKey, std::shared_ptr<TimerModel> model) {
  Removal removal{timerKey, std::move(model)};
  // Equal requests are merged, so one `CleanEmpty` takes out at most one entry for each pair of
  // key and model.
  if (GroupOf(timerKey) && std::ranges::count(_removals, removal) == 0)
    _removals.push_back(std::move(removal));
}

void TimersProvider::CleanEmpty() {
  // Runs before the removals, so a group whose last timer leaves in this call stays, empty, until
  // the next one.
  std::erase_if(_groups, [](const auto& group) { return group->Timers().empty(); });
  // The queue is emptied first: a removal requested while a timer is being disposed waits for the
  // next call and does not grow the list under this loop.
  for (const Removal& removal : std::exchange(_removals, {})) Remove(removal);
}

std::vector<TimerGroup> TimersProvider::GetTimers(bool isServerTimeBased) const {
  std::vector<TimerGroup> timers;
  for (const auto& group : _groups) {
    for (const TimerGroup& timer : group->Timers())
      if (timer.Model->IsServerTimeBased() == isServerTimeBased) timers.push_back(timer);
  }
  return timers;
}

void TimersProvider::Dispose() {
  // With `_groups` already empty, a disposed timer that calls back finds no group, and its
  // `AddForRemove` does nothing.
  for (const auto& group : std::exchange(_groups, {})) {
    for (const TimerGroup& registered : group->Timers())
      if (const auto timer = registered.Existing()) timer->Dispose();
  }
}

TimerTickGroup* TimersProvider::GroupOf(TimerKey key) const {
  const auto found = std::ranges::find(_groups, key, &TimerTickGroup::Key);
  return found == _groups.end() ? nullptr : found->get();
}

TimerGroup TimersProvider::FirstWith(std::string_view key) const {
  for (const auto& group : _groups) {
    for (const TimerGroup& timer : group->Timers())
      if (timer.Model->Key == key) return timer;
  }
  return {};
}

void TimersProvider::Remove(const Removal& removal) {
  const auto& [key, model] = removal;
  TimerTickGroup* group = GroupOf(key);
  if (!group) return;
  const std::vector<TimerGroup>& timers = group->Timers();
  // Where two timers share a model, the one that is over is meant, not its running sibling.
  auto found = std::ranges::find_if(
      timers, [&](const TimerGroup& timer) { return timer.Model == model && timer.IsOver(); });
  // No entry with this model is over, as when a running timer is removed early: take the first
  // one.
  if (found == timers.end()) found = std::ranges::find(timers, model, &TimerGroup::Model);
  if (found == timers.end()) return;

  // Locked before `RemoveAt`, after which `found` is no longer valid. Disposal comes last, when
  // the registry has already let go of the entry.
  const std::shared_ptr<TimerEntity> timer = found->Existing();
  group->RemoveAt(static_cast<size_t>(found - timers.begin()));
  if (timer) timer->Dispose();
}

}  // namespace core
