/*
 * Holds the scheduled reminders in a map by id and mirrors it to a JSON file after changes.
 * `ShowDue` hands what is due to the notifier, then `Expire` drops it or moves it to its next
 * turn. Handles of shown notifications live in a second map, which is not stored, so they can be
 * closed later.
 */
#include "platform/reminders.h"

#include <algorithm>
#include <vector>

#include "engine/files.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace platform {
namespace {

using namespace engine;
using namespace runtime;
using std::chrono::seconds;
using std::chrono::system_clock;

/// A reminder as the file holds it; times are seconds, since 1970 for `fireTime`.
struct StoredReminder {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  uint32_t fireTime = 0;
  std::optional<int> repeatInterval;
  std::string smallIcon;
  std::string largeIcon;

  // Both conversions fill their result by position, so the order must match the fields; swapped
  // strings would still compile.
  static StoredReminder From(const Notification& from) {
    const auto fireTime = static_cast<uint32_t>(system_clock::to_time_t(from.fireTime));
    const auto interval =
        from.repeatInterval ? std::optional<int>(from.repeatInterval->count()) : std::nullopt;
    return {from.id,  from.channelId, from.title,     from.text,
            fireTime, interval,       from.smallIcon, from.largeIcon};
  }

  Notification ToNotification() const {
    const auto interval = repeatInterval ? std::optional<seconds>(*repeatInterval) : std::nullopt;
    return {id, channelId, title, text, system_clock::from_time_t(fireTime), interval, smallIcon, largeIcon};
  }

  void Describe(auto& member) {
    member("id", id);
    member("channelId", channelId);
    member("title", title);
    member("text", text);
    member("fireTime", fireTime);
    member("repeatInterval", repeatInterval);
    member("smallIcon", smallIcon);
    member("largeIcon", largeIcon);
  }
};

}  // namespace

Reminders::Reminders(std::filesystem::path file, const IDevice& device, INotifier* notifier)
    : _file(std::move(file)), _device(device), _notifier(notifier) {
  // Expiring right after loading, without `Show`, is what drops the turns missed while the game
  // was closed.
  Load();
  Expire(_device.Now());
}

void Reminders::ShowDue() {
  // One reading of the clock serves both steps. With a second one, a reminder falling due in
  // between would expire without being shown.
  const auto now = _device.Now();
  for (const auto& [id, notification] : _scheduled)
    if (notification.fireTime <= now) Show(notification);
  Expire(now);
}

// Only blocked channels are remembered, so a reminder on an unregistered channel is shown.
void Reminders::RegisterChannel(const NotificationChannel& channel) {
  if (channel.importance == NotificationImportance::None)
    _blockedChannels.insert(channel.id);
  else
    _blockedChannels.erase(channel.id);
}

void Reminders::Schedule(const Notification& notification) {
  _scheduled[notification.id] = notification;
  Save();
}

void Reminders::CancelScheduled(int id) {
  if (_scheduled.erase(id) > 0) Save();
}

void Reminders::CancelShown(int id) {
  // `_shown` gains entries only through the notifier, so there is one whenever an entry is found.
  if (const auto shown = _shown.extract(id)) _notifier->Close(shown.mapped());
}

void Reminders::CancelAll() {
  while (!_shown.empty()) CancelShown(_shown.begin()->first);
  // Empties the map before saving, and leaves the file alone if nothing was scheduled.
  if (!std::exchange(_scheduled, {}).empty()) Save();
}

void Reminders::Show(const Notification& notification) {
  if (!_notifier || _blockedChannels.contains(notification.channelId)) return;
  // Closes the earlier notification with this id first, as its handle is about to be replaced.
  CancelShown(notification.id);
  if (const auto shown = _notifier->Show(notification)) _shown[notification.id] = *shown;
}

void Reminders::Expire(system_clock::time_point now) {
  const auto isDue = [now](const auto& entry) { return entry.second.fireTime <= now; };
  // Spares the file a write on each frame in which nothing is due.
  if (std::ranges::none_of(_scheduled, isDue)) return;
  for (auto& [id, notification] : _scheduled) {
    // An interval of zero or less counts as no repeat, which also keeps the division below from
    // dividing by zero.
    const seconds interval = notification.repeatInterval.value_or(seconds(0));
    if (notification.fireTime <= now && interval > seconds(0))
      notification.fireTime += ((now - notification.fireTime) / interval + 1) * interval;
  }
  // Repeating reminders now lie in the future. One due at 100 s with an interval of 60 s, seen at
  // 250 s, moves by (150 / 60 + 1) * 60 = 180 to 280 s, skipping the turns between. Only those
  // without a repeat are still due here.
  std::erase_if(_scheduled, isDue);
  Save();
}

void Reminders::Load() {
  try {
    if (!std::filesystem::exists(_file)) return;
    for (const auto& stored : FromJson<std::vector<StoredReminder>>(ReadWholeFile(_file), _file.string()))
      _scheduled[stored.id] = stored.ToNotification();
  } catch (const std::exception& error) {
    LogWarning("The stored reminders are dropped: {}", error.what());
    Save();
  }
}

void Reminders::Save() {
  std::vector<StoredReminder> stored;
  for (const auto& [id, notification] : _scheduled) stored.push_back(StoredReminder::From(notification));
  try {
    ReplaceFile(_file, ToJson(stored));
  } catch (const std::exception& error) {
    // Warns only the first time; the reminders stay in memory, and later changes try to save
    // again.
    if (!std::exchange(_saveFailed, true)) LogWarning("The reminders cannot be stored: {}", error.what());
  }
}

}  // namespace platform
