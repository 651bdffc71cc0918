#pragma once

#include <utility>

#include "core/notifications/notification_info.h"
#include "engine/ports/notifications.h"

namespace core {

/// Hands a list of reminders to the system, and takes them back.
class NotificationsScheduler {
 public:
  explicit NotificationsScheduler(NotificationList notifications)
      : _allNotifications(std::move(notifications)) {}
  virtual ~NotificationsScheduler() = default;

  virtual void Initialize() = 0;
  virtual void CancelAll();
  void ScheduleAll();
  void CheckNotificationIsActiveAndSchedule(const NotificationInfo& info);

 protected:
  virtual void ScheduleNotification(const NotificationInfo& info) = 0;
  virtual void CancelNotification(const NotificationInfo& info) = 0;

 private:
  NotificationList _allNotifications;
};

/// Sends on one channel, with explicit IDs. A reminder whose time is not ahead is left out.
class AndroidNotificationsScheduler final : public NotificationsScheduler {
 public:
  AndroidNotificationsScheduler(NotificationList notifications, engine::INotificationCenter& center,
                                const engine::IDevice& device)
      : NotificationsScheduler(std::move(notifications)), _center(center), _device(device) {}

  void Initialize() override;
  void CancelAll() override;

 private:
  void ScheduleNotification(const NotificationInfo& info) override;
  void CancelNotification(const NotificationInfo& info) override;

  engine::INotificationCenter& _center;
  const engine::IDevice& _device;
};

}  // namespace core
