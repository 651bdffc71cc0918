#include "core/notifications/notifications_scheduler.h"

namespace core {
namespace {

constexpr const char* kChannelId = "channel_id";

}  // namespace

void NotificationsScheduler::CancelAll() {
  for (const auto& info : _allNotifications) CancelNotification(*info);
}

void NotificationsScheduler::ScheduleAll() {
  for (const auto& info : _allNotifications) CheckNotificationIsActiveAndSchedule(*info);
}

void NotificationsScheduler::CheckNotificationIsActiveAndSchedule(const NotificationInfo& info) {
  if (info.MustBeSent()) ScheduleNotification(info);
}

void AndroidNotificationsScheduler::Initialize() {
  _center.Initialize();
  _center.RegisterChannel({.id = kChannelId,
                           .name = "Notifications Channel",
                           .description = "Generic notifications",
                           .importance = engine::NotificationImportance::High});
}

void AndroidNotificationsScheduler::CancelAll() {
  _center.CancelAll();
  NotificationsScheduler::CancelAll();
}

void AndroidNotificationsScheduler::ScheduleNotification(const NotificationInfo& info) {
  engine::Notification notification{.id = info.ID(),
                                    .channelId = kChannelId,
                                    .title = info.Title(),
                                    .text = info.Body(),
                                    .fireTime = info.GetNextPushTime(),
                                    .smallIcon = "icon_small",
                                    .largeIcon = "icon_large"};
  if (notification.fireTime <= _device.Now()) return;
  if (info.Repeats() && info.RepeatIntervalAndroidOnly() != std::chrono::seconds::min())
    notification.repeatInterval = info.RepeatIntervalAndroidOnly();
  _center.Schedule(notification);
}

void AndroidNotificationsScheduler::CancelNotification(const NotificationInfo& info) {
  _center.CancelShown(info.ID());
  _center.CancelScheduled(info.ID());
}

}  // namespace core
