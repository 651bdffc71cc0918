#include "core/notifications/notifications_scheduler.h"

namespace core {
namespace {

constexpr const char* AndroidChanelID = "channel_id";
constexpr const char* NotificationsChannel = "Notifications Channel";
constexpr const char* GenericNotifications = "Generic notifications";
constexpr const char* SmallIcon = "icon_small";
constexpr const char* LargeIcon = "icon_large";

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
  _center.RegisterChannel({.id = AndroidChanelID,
                           .name = NotificationsChannel,
                           .description = GenericNotifications,
                           .importance = engine::NotificationImportance::High});
}

void AndroidNotificationsScheduler::CancelAll() {
  _center.CancelAll();
  NotificationsScheduler::CancelAll();
}

void AndroidNotificationsScheduler::ScheduleNotification(const NotificationInfo& info) {
  engine::Notification notification{.id = info.ID(),
                                    .channelId = AndroidChanelID,
                                    .title = info.Title(),
                                    .text = info.Body(),
                                    .fireTime = info.GetNextPushTime(),
                                    .smallIcon = SmallIcon,
                                    .largeIcon = LargeIcon};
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
