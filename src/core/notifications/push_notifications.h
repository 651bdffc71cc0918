#pragma once

#include <memory>

#include "core/notifications/notifications_scheduler.h"
#include "engine/scene/component.h"
#include "runtime/hooks.h"

namespace core {

/// Once initialized, schedules the reminders whenever the game loses focus or quits, and cancels them
/// whenever it is back. Whether the player allows notifications changes none of that.
class PushNotifications final : public engine::Component {
 public:
  /// Cancels what the last run left behind, and asks for the permission.
  void Initialize(NotificationList allNotifications);
  bool IsInitialized() const { return _scheduler != nullptr; }

 private:
  /// Ends when the player has answered.
  runtime::Task<> RequestPermission();

  std::unique_ptr<NotificationsScheduler> _scheduler;
};

/// Sets up the game's two reminders on a node that outlives scenes.
class PushNotificationsInitializer final : public runtime::IInitializable {
 public:
  explicit PushNotificationsInitializer(runtime::Container& container) : _container(container) {}

  void Initialize() override;
  /// Throws when two have the same ID.
  static void CheckNotificationsHaveDuplicates(const NotificationList& notifications);

 private:
  PushNotifications& PushesObject();

  runtime::Container& _container;
  bool _isInitialized = false;
};

}  // namespace core
