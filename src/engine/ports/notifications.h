/*
 * Describes reminders and the interface through which the engine schedules them with the system.
 * Notifications are scheduled and cancelled by their integer ID, and name a channel by its string
 * ID.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The values rise with importance but skip 1, so they cannot serve as consecutive indexes.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime;
  // Empty when the notification does not repeat.
  std::optional<std::chrono::seconds> repeatInterval;
  std::string smallIcon;
  std::string largeIcon;
};

/// Reminders shown by the system. Nothing here throws.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;
  virtual void Initialize() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Replaces a scheduled notification of the same ID.
  virtual void Schedule(const Notification& notification) = 0;
  // For one still waiting to fire; CancelShown is for one already on display.
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelShown(int id) = 0;
  virtual void CancelAll() = 0;
  virtual void RequestPermission() = 0;
  virtual NotificationPermission Permission() const = 0;
};

}  // namespace engine
